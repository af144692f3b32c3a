#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pelto {

// One leaderboard entry, the same shape sent and received. The JSON form has
// exactly these members, in this order.
struct RankData {
  std::string RoleUid;
  std::string RoleName;
  int RoleId = 0;
  int Score = 0;
  int GameLevel = 0;
  int GameLayer = 0;
  std::vector<int> TreasureList;
  std::vector<int> CardList;  // card id, then 1 when upgraded or 0, per card
  int Atk = 0;
  int Hp = 0;
  int HpMax = 0;
  // Set by the list only: the server played the run again and found it as
  // reported. Never sent with a report (the report's form has no such member).
  bool Verified = false;

  bool operator==(const RankData&) const = default;
};

// Members by name: unknown ones are ignored, missing ones keep their default,
// a member of the wrong type throws nlohmann::json::exception.
void to_json(nlohmann::ordered_json& j, const RankData& r);
void from_json(const nlohmann::ordered_json& j, RankData& r);

}  // namespace pelto
