-- wrk script: POST /ReportRankData of full-size reports.
--   wrk ... -s bench/rankd-report.lua URL -- MODE PLAYERS [BASE]
-- MODE fill: players u0..u(PLAYERS-1) in turn; random: a random player and
-- a score below 1,000,000; better: a random player, each score above BASE
-- (at least 1,000,000) and every score sent before by this run (one write
-- per report, when BASE is above the scores of earlier runs); list: GET
-- /GetRankList.
-- PELTO_WRK_PORTS="P1,P2,...": the threads take these ports of 127.0.0.1 in
-- turn instead of the URL's (several servers behind no balancer).
local threads = {}
function setup(thread)
  local ports = {}
  for p in (os.getenv("PELTO_WRK_PORTS") or ""):gmatch("%d+") do ports[#ports + 1] = p end
  if #ports > 0 then thread.addr = wrk.lookup("127.0.0.1", ports[#threads % #ports + 1])[1] end
  thread:set("tid", #threads)
  table.insert(threads, thread)
end
function init(args)
  n = 0
  mode = args[1] or "random"
  players = tonumber(args[2] or "10000")
  base = tonumber(args[3] or "1000000")
  math.randomseed(tid * 7919 + os.time())
  local cards = {}
  for i = 1, 30 do cards[#cards + 1] = tostring(100 + i) .. "," .. tostring(i % 2) end
  cardlist = table.concat(cards, ",")
end
function request()
  if mode == "list" then return wrk.format("GET", "/GetRankList") end
  n = n + 1
  local uid
  if mode == "fill" then uid = "u" .. ((tid * 2500 + n) % players) else uid = "u" .. math.random(0, players - 1) end
  local score = math.random(0, 1000000)
  if mode == "better" then score = base + n * 64 + tid end
  local body = '{"RoleUid":"' .. uid .. '","RoleName":"匿名玩家","RoleId":1,"Score":' .. score ..
    ',"GameLevel":1,"GameLayer":' .. math.random(1, 60) .. ',"TreasureList":[1,2,3,4,5,6],"CardList":[' ..
    cardlist .. '],"Atk":3,"Hp":0,"HpMax":48}'
  return wrk.format("POST", "/ReportRankData", {["Content-Type"] = "application/json"}, body)
end
