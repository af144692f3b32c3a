/*
 * Checks a loaded profile against the limits set by the game's tables and constants and repairs it
 * in place. Mend resets money and layer records first, then asks RunProblem about the run in
 * progress and clears the role when a reason comes back. Reasons travel as strings, an empty one
 * meaning that nothing is wrong. RunProblem changes nothing itself, so it can be asked without
 * repairing.
 */
#include "profile/ProfileRangeUtils.h"

#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "items/RoleExData.h"
#include "platform/Log.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/BattleConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
std::string Range(int lo, int hi) { return std::to_string(lo) + ".." + std::to_string(hi); }

// "<what> <value> is outside <lo>..<hi>", or empty when it is inside.
std::string Outside(const char* what, int value, int lo, int hi) {
  if (value >= lo && value <= hi) return {};
  return std::string(what) + " " + std::to_string(value) + " is outside " + Range(lo, hi);
}

std::string Negative(const char* what, int value) {
  return value < 0 ? std::string(what) + " " + std::to_string(value) + " is negative" : std::string();
}

// Without a config manager each role counts as unknown, so Mend would drop the run; the tables
// have to be there before a profile is checked.
bool KnownRole(int id) {
  ConfigManager* cfg = AppMain::Inst().ConfigMgr();
  return cfg && cfg->RoleConfig.ContainsKey(id);
}

// The run's own values; the first one out of range.
std::string RoleProblem(const PlayerInfo& player, RoleData& role) {
  // Has to come first, because the gold, score and rebirth checks below go through Exdata.
  if (!role.Exdata) return "it has no run state";
  if (player.RoleId != role.UnitId)
    return "the profile's role " + std::to_string(player.RoleId) + " is not the run's role " +
           std::to_string(role.UnitId);
  if (!KnownRole(role.UnitId)) return "role " + std::to_string(role.UnitId) + " is not in the role table";
  // The whole list is built before the loop starts, so its order only decides which reason is
  // reported: with a good difficulty, layer 0 and gold -5, the answer is the layer's.
  for (const std::string& why :
       {Outside("difficulty", role.GameLevel, BattleConst::Level_Normal, BattleConst::Level_Max),
        Outside("layer", role.GameLayer, 1, GameTemp::Inst().maxlayer), Negative("gold", role.Exdata->Gold()),
        Negative("score", role.Exdata->Score()), Negative("rebirths", role.Exdata->RebornCount)})
    if (!why.empty()) return why;
  if (role.Attr.IsDead || role.Attr.GetAttr(AttrConst::Hp) < 1 || role.Attr.GetAttr(AttrConst::HpMax) < 1)
    return "the role has no hit points left";
  return {};
}

void MendMoney(PlayerInfo& player) {
  if (player.Money() >= 0) return;
  platform::Log::Error("saved money " + std::to_string(player.Money()) + " is negative; set to 0");
  player.SetMoney(0);
}

// The records are never read back by the rules; an impossible layer becomes
// "not reached" rather than being carried on.
void MendRoleLayers(PlayerInfo& player) {
  const int maxLayer = GameTemp::Inst().maxlayer;
  for (auto& info : player.RoleInfos.RoleInfoList)
    for (int& layer : info.LevelLayer) {
      // Zero passes here, unlike for the run's own layer, which starts at 1, because in these
      // records it means the layer was not reached.
      if (layer >= 0 && layer <= maxLayer) continue;
      platform::Log::Error("saved layer record " + std::to_string(layer) + " of role " + std::to_string(info.RoleId) +
                           " is outside " + Range(0, maxLayer) + "; set to 0");
      layer = 0;
    }
}
}  // namespace

std::string ProfileRangeUtils::RunProblem(const PlayerInfo& player) {
  return player.Role ? RoleProblem(player, *player.Role) : std::string();
}

bool ProfileRangeUtils::Mend(PlayerInfo& player) {
  MendMoney(player);
  MendRoleLayers(player);
  std::string why = RunProblem(player);
  if (why.empty()) return false;
  platform::Log::Error("the saved run cannot be continued and is dropped: " + why +
                       "; the rest of the profile is kept");
  player.ClearRole();
  return true;
}

}  // namespace pelto
