#include "net/RankData.h"

namespace pelto {

void to_json(nlohmann::ordered_json& j, const RankData& r) {
  j = nlohmann::ordered_json{{"RoleUid", r.RoleUid},           {"RoleName", r.RoleName},
                             {"RoleId", r.RoleId},             {"Score", r.Score},
                             {"GameLevel", r.GameLevel},       {"GameLayer", r.GameLayer},
                             {"TreasureList", r.TreasureList}, {"CardList", r.CardList},
                             {"Atk", r.Atk},                   {"Hp", r.Hp},
                             {"HpMax", r.HpMax}};
}

namespace {
template <typename T>
void Read(const nlohmann::ordered_json& j, const char* key, T& field) {
  auto it = j.find(key);
  if (it != j.end()) it->get_to(field);
}
}  // namespace

void from_json(const nlohmann::ordered_json& j, RankData& r) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a rank entry must be an object", &j);
  Read(j, "RoleUid", r.RoleUid);
  Read(j, "RoleName", r.RoleName);
  Read(j, "RoleId", r.RoleId);
  Read(j, "Score", r.Score);
  Read(j, "GameLevel", r.GameLevel);
  Read(j, "GameLayer", r.GameLayer);
  Read(j, "TreasureList", r.TreasureList);
  Read(j, "CardList", r.CardList);
  Read(j, "Atk", r.Atk);
  Read(j, "Hp", r.Hp);
  Read(j, "HpMax", r.HpMax);
}

}  // namespace pelto
