/*
 * Builds sample reports, turns them into JSON bodies and reads back the list a rank server serves.
 * RankEntry varies only the player, score and name, and RankUids keeps the list's order, so a test
 * can compare a ranking as a plain list of ids.
 */
#pragma once
// Reports and lists as the leaderboard tests send and read them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RankServerProcess.h"
#include "net/RankUtils.h"

namespace pelto::test {

inline RankData RankEntry(const std::string& uid, int score, const std::string& name = "匿名玩家") {
  RankData r;
  r.RoleUid = uid;
  r.RoleName = name;
  r.RoleId = 1;
  r.Score = score;
  r.GameLevel = 1;
  r.GameLayer = 7;
  r.TreasureList = {3, 5};
  r.CardList = {101, 1, 102, 0};
  r.Atk = 2;
  r.Hp = 0;
  r.HpMax = 40;
  return r;
}

inline std::string RankBody(const RankData& r) { return nlohmann::ordered_json(r).dump(); }

// The list `s` serves now.
inline std::vector<RankData> RankList(const RankServerProcess& s) {
  auto res = HttpGetSync(s.Url() + "GetRankList");
  // A failed request is recorded without leaving the function, so the body is still decoded.
  EXPECT_TRUE(res.ok) << res.error;
  return RankUtils::DecodeRankList(res.body);
}

inline std::vector<std::string> RankUids(const std::vector<RankData>& l) {
  std::vector<std::string> out;
  for (auto& r : l) out.push_back(r.RoleUid);
  return out;
}

}  // namespace pelto::test
