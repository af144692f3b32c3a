#!/usr/bin/env bash
# pelto-rankd on SQLite, on PostgreSQL with one server and on PostgreSQL with
# two servers sharing the database, side by side in one run: requests a
# second and p99 of both endpoints at 64 connections with 100,000 stored
# entries (wrk), then the staleness between the two servers. PostgreSQL runs
# from scripts/pg-temp with its durable defaults (fsync, synchronous commit).
# Loopback only; needs wrk and PostgreSQL (scripts/deps installs PostgreSQL).
#   bench/rankd-stores.sh [BUILD_DIR] [SECONDS] [ENTRIES] [CONNS]
# Prints a Markdown table.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build}"
SECS="${2:-10}"
ENTRIES="${3:-100000}"
CONNS="${4:-64}"
RANKD="$BUILD/bin/pelto-rankd"
LUA="$ROOT/bench/rankd-report.lua"
command -v wrk >/dev/null || { echo "wrk is not installed (apt-get install wrk)"; exit 1; }
[ -x "$RANKD" ] || { echo "no $RANKD"; exit 1; }
# Twice as many workers as connections (a connection ended after its 100
# requests comes back before its worker is free); the two servers sharing
# the database keep the same number of database connections as one.
SERVER_ARGS=(--port 0 --rate 0 --per-address 0 --threads "$((CONNS * 2))")

WORK="$(mktemp -d /tmp/pelto-stores.XXXXXX)"
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  "$ROOT/scripts/pg-temp" stop "$WORK/pg" || true
  rm -rf "$WORK"
}
trap cleanup EXIT
chmod 755 "$WORK"
# PELTO_BENCH_DB_CONNS: database connections of the one server (default 16;
# the two servers have half each). PELTO_BENCH_PG_OPTS: more postgres
# settings ("-c synchronous_commit=off", say).
DB_CONNS="${PELTO_BENCH_DB_CONNS:-16}"
PG_OPTS="${PELTO_BENCH_PG_OPTS:-}"
PGHOST_DIR="$("$ROOT/scripts/pg-temp" start "$WORK/pg" -c shared_buffers=256MB $PG_OPTS)"
PG="postgresql://pelto@/bench?host=$PGHOST_DIR"
psql -q "postgresql://pelto@/postgres?host=$PGHOST_DIR" -c "CREATE DATABASE bench"

# Starts a server; sets PORT and PID.
start() {
  local out="$WORK/out.$RANDOM"
  "$RANKD" "$@" >"$out" 2>>"$WORK/server.err" &
  PID=$!
  PIDS+=("$PID")
  for _ in $(seq 600); do grep -q listening "$out" 2>/dev/null && break; sleep 0.05; done
  PORT="$(sed -n 's/^listening on .*://p' "$out")"
  [ -n "$PORT" ] || { echo "pelto-rankd did not start"; cat "$WORK/server.err"; exit 1; }
}
stop() { kill "$@" 2>/dev/null || true; wait "$@" 2>/dev/null || true; }

# The same entries for both stores, written straight into the servers' table:
# the first 100 hold the list with scores from $PRO up, the others have
# scores below 1,000,000, so a new best below $PRO stays out of the list.
PRO=1200000000
entry_json="'{\"RoleUid\":\"u' || i || '\",\"RoleName\":\"p' || i || '\",\"RoleId\":1,\"Score\":' || score ||
  ',\"GameLevel\":1,\"GameLayer\":' || (i % 60 + 1) || ',\"TreasureList\":[1,2,3,4,5,6],' ||
  '\"CardList\":[101,1,102,0,103,1,104,0,105,1,106,0,107,1,108,0,109,1,110,0],\"Atk\":3,\"Hp\":0,\"HpMax\":48}'"
fill() {
  start --db "$WORK/board.db" "${SERVER_ARGS[@]}"
  stop "$PID"
  sqlite3 "$WORK/board.db" >/dev/null <<SQL
PRAGMA synchronous=OFF;
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < $ENTRIES - 1),
  e(i, score) AS (SELECT i, (i * 7919) % 1000003 FROM n)
INSERT INTO rank(role_uid, score, seq, data) SELECT 'u' || i, score, i + 1, $entry_json FROM e;
UPDATE rank SET score = $PRO + seq, data = replace(data, '"Score":' || score || ',', '"Score":' || ($PRO + seq) || ',')
  WHERE seq <= 100;
COMMIT;
SQL
  start --db "$PG" "${SERVER_ARGS[@]}"
  stop "$PID"
  psql -q "$PG" <<SQL
INSERT INTO rank(role_uid, score, seq, data)
  SELECT 'u' || i, score, i + 1, $entry_json
  FROM (SELECT i, CASE WHEN i < 100 THEN $PRO + i + 1 ELSE (i * 7919) % 1000003 END AS score
        FROM generate_series(0, $ENTRIES - 1) i) e;
SELECT setval('rank_seq', $ENTRIES);
VACUUM ANALYZE rank;
SQL
}

# One wrk run against PORTS (comma-separated) with the report script's MODE
# and BASE: prints "req/s | p99 | failures".
measure() {
  local ports="$1" mode="$2" base="$3"
  local out
  out="$(PELTO_WRK_PORTS="$ports" wrk -t4 -c"$CONNS" -d"${SECS}s" --timeout 10s --latency -s "$LUA" \
    "http://127.0.0.1:${ports%%,*}" -- "$mode" "$ENTRIES" "$base")"
  local rps p99 non2xx sockerr
  rps="$(awk '/^Requests\/sec:/ {printf "%d", $2}' <<<"$out")"
  p99="$(awk '$1 == "99%" {print $2}' <<<"$out")"
  non2xx="$(awk '/Non-2xx/ {print $5}' <<<"$out")"
  sockerr="$(awk '/Socket errors/ {gsub(",", ""); print $4 + $6 + $8 + $10}' <<<"$out")"
  echo "$rps | $p99 | $((${non2xx:-0} + ${sockerr:-0}))"
}

fill
echo "entries: $(sqlite3 "$WORK/board.db" 'SELECT COUNT(*) FROM rank') (SQLite), $(psql -At "$PG" -c 'SELECT COUNT(*) FROM rank') (PostgreSQL)"
echo "wrk: 4 threads, $CONNS connections, ${SECS} s a cell; pelto-rankd --threads $((CONNS * 2)); PostgreSQL:"
echo "one server --db-connections $DB_CONNS, two servers $((DB_CONNS / 2)) each; postgres ${PG_OPTS:-with its defaults}."
echo "GetRankList: the list of 100; report: a random player and a score below 1,000,000 (some beat the"
echo "best); new best: every report beats its player's best (one database write each), outside the list"
echo "(the usual case) or entering it (each one announced to the other servers)."
echo ""
echo "| store | request | req/s | p99 | failures |"
echo "|---|---|---|---|---|"
start --db "$WORK/board.db" "${SERVER_ARGS[@]}"
S=$PORT
start --db "$PG" "${SERVER_ARGS[@]}" --db-connections "$DB_CONNS"
A=$PORT
start --db "$PG" "${SERVER_ARGS[@]}" --db-connections $((DB_CONNS / 2))
B1=$PORT
start --db "$PG" "${SERVER_ARGS[@]}" --db-connections $((DB_CONNS / 2))
B2=$PORT
# Each run of new bests above every score of the runs before: below $PRO
# (outside the list), then from 1,300,000,000 (each one enters the list).
row() {
  local name="$1" mode="$2" base="$3" step="$4"
  echo "| SQLite, 1 server | $name | $(measure "$S" "$mode" "$base") |"
  echo "| PostgreSQL, 1 server | $name | $(measure "$A" "$mode" $((base + step))) |"
  echo "| PostgreSQL, 2 servers | $name | $(measure "$B1,$B2" "$mode" $((base + 2 * step))) |"
}
row GetRankList list 0 0
row "ReportRankData (report)" random 0 0
row "ReportRankData (new best outside the list)" better 100000000 300000000
row "ReportRankData (new best entering the list)" better 1300000000 50000000
tps="$(PGHOST="$PGHOST_DIR" "$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)/pgbench" -n -M prepared -c "$CONNS" -j 4 \
  -T "$SECS" -U pelto -f <(echo "SELECT data FROM rank ORDER BY score DESC, seq LIMIT 100;") bench 2>/dev/null |
  awk '/latency average/ {lat = $4} /^tps/ {printf "%d | %s ms (average)", $3, lat}')"
echo "| PostgreSQL, no server: the list's query alone (pgbench) | SELECT top 100 | $tps | 0 |"
echo ""
echo "Staleness, PostgreSQL, 2 servers (a new best reported to one, read from the other's list):"
echo "- idle: $(python3 "$ROOT/bench/rankd-staleness.py" "$B1" "$B2" 200 1900000000)"
PELTO_WRK_PORTS="$B1,$B2" wrk -t4 -c"$CONNS" -d"${SECS}s" -s "$LUA" "http://127.0.0.1:$B1" -- better "$ENTRIES" 1500000000 >/dev/null &
WRK=$!
sleep 1
echo "- under a load of new bests entering the list on both: $(python3 "$ROOT/bench/rankd-staleness.py" "$B1" "$B2" 200 1950000000)"
wait "$WRK" || true
