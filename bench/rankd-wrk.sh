#!/usr/bin/env bash
# Requests per second and latency of pelto-rankd on loopback with 10,000
# stored entries, measured with wrk (apt-get install wrk; measuring only).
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

# Reports of 10,000 players (uid u0..u9999), random scores, full-size card lists.
cat >"$WORK/report.lua" <<'LUA'
local threads = {}
function setup(thread) thread:set("tid", #threads); table.insert(threads, thread) end
function init(args)
  n = 0
  mode = args[1]
  math.randomseed(tid * 7919 + os.time())
  local cards = {}
  for i = 1, 30 do cards[#cards + 1] = tostring(100 + i) .. "," .. tostring(i % 2) end
  cardlist = table.concat(cards, ",")
end
function request()
  n = n + 1
  local uid
  if mode == "fill" then uid = "u" .. ((tid * 2500 + n) % 10000) else uid = "u" .. math.random(0, 9999) end
  local score = math.random(0, 1000000)
  if mode == "better" then score = 1000000 + n * 4 + tid end
  local body = '{"RoleUid":"' .. uid .. '","RoleName":"匿名玩家","RoleId":1,"Score":' .. score ..
    ',"GameLevel":1,"GameLayer":' .. math.random(1, 60) .. ',"TreasureList":[1,2,3,4,5,6],"CardList":[' ..
    cardlist .. '],"Atk":3,"Hp":0,"HpMax":48}'
  return wrk.format("POST", "/ReportRankData", {["Content-Type"] = "application/json"}, body)
end
LUA

wrk -t4 -c16 -d3s -s "$WORK/report.lua" "$URL" -- fill >/dev/null
echo "stored entries: $(sqlite3 "$WORK/rank.db" 'SELECT COUNT(*) FROM rank')"
echo "== GET /GetRankList"
wrk -t4 -c16 -d"${SECS}s" --latency "$URL/GetRankList" | grep -E "Requests/sec|99%|Latency  |Non-2xx"
echo "== POST /ReportRankData (random players and scores)"
wrk -t4 -c16 -d"${SECS}s" --latency -s "$WORK/report.lua" "$URL" -- random | grep -E "Requests/sec|99%|Latency  |Non-2xx"
echo "== POST /ReportRankData (every report beats the stored score: one write each)"
wrk -t4 -c16 -d"${SECS}s" --latency -s "$WORK/report.lua" "$URL" -- better | grep -E "Requests/sec|99%|Latency  |Non-2xx"
echo "list size: $(curl -s "$URL/GetRankList" | wc -c) bytes of Base64"
