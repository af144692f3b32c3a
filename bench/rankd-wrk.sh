#!/usr/bin/env bash
# Requests per second and latency of pelto-rankd on loopback with 10,000
# stored entries, measured with wrk (apt-get install wrk; measuring only).
# scripts/rankd-campaign is the full run, beside a bare server.
#   bench/rankd-wrk.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
BUILD="${1:-build}"
SECS="${2:-10}"
RANKD="$BUILD/bin/pelto-rankd"
command -v wrk >/dev/null || { echo "wrk is not installed"; exit 1; }
[ -x "$RANKD" ] || { echo "no $RANKD"; exit 1; }
WORK="$(mktemp -d)"
trap 'kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null; rm -rf "$WORK"' EXIT

"$RANKD" --db "$WORK/rank.db" --port 0 --rate 0 --threads 16 --per-address 0 >"$WORK/out" &
PID=$!
for _ in $(seq 50); do grep -q listening "$WORK/out" 2>/dev/null && break; sleep 0.1; done
URL="http://$(sed -n 's/^listening on //p' "$WORK/out")"

LUA="$(dirname "$0")/rankd-report.lua"  # reports of 10,000 players (u0..u9999)

wrk -t4 -c16 -d3s -s "$LUA" "$URL" -- fill 10000 >/dev/null
echo "stored entries: $(sqlite3 "$WORK/rank.db" 'SELECT COUNT(*) FROM rank')"
echo "== GET /GetRankList"
wrk -t4 -c16 -d"${SECS}s" --latency "$URL/GetRankList" | grep -E "Requests/sec|99%|Latency  |Non-2xx"
echo "== POST /ReportRankData (random players and scores)"
wrk -t4 -c16 -d"${SECS}s" --latency -s "$LUA" "$URL" -- random 10000 | grep -E "Requests/sec|99%|Latency  |Non-2xx"
echo "== POST /ReportRankData (every report beats the stored score: one write each)"
wrk -t4 -c16 -d"${SECS}s" --latency -s "$LUA" "$URL" -- better 10000 | grep -E "Requests/sec|99%|Latency  |Non-2xx"
echo "list size: $(curl -s "$URL/GetRankList" | wc -c) bytes of Base64"
