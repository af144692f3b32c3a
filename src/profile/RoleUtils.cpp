/*
 * Adds to and spends the player's currencies. Gold and soul live in the run state and need a run
 * in progress, while money lives in the profile and can change without one. Run() finds the run
 * state or logs and returns null, on which its callers change nothing or answer false.
 */
#include "units/RoleUtils.h"

#include "items/RoleExData.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/IntUtils.h"
#include "units/MoneyConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
// The run state of the role in progress (the battle's role is the same object).
RoleExData* Run() {
  auto& player = GameData::Player();
  if (player && player->Role && player->Role->Exdata) return player->Role->Exdata.get();
  platform::Log::Error("RoleUtils: no run in progress");
  return nullptr;
}
}  // namespace

void RoleUtils::AddGold(int num, bool) {
  RoleExData* run = Run();
  if (!run) return;
  run->SetGold(IntUtils::Add(run->Gold(), num, "gold"));
  if (run->AnaData) run->AnaData->GetMoney(MoneyConst::Gold, num);
}

void RoleUtils::AddMoney(int num) {
  auto& player = GameData::Player();
  if (!player) {
    platform::Log::Error("RoleUtils: no profile loaded");
    return;
  }
  player->SetMoney(IntUtils::Add(player->Money(), num, "money"));
  // The run is optional here: money is already added above, and only the note to AnaData depends
  // on one.
  if (player->Role && player->Role->Exdata && player->Role->Exdata->AnaData)
    player->Role->Exdata->AnaData->GetMoney(MoneyConst::Money, num);
  platform::Log::Info("当前货币:" + std::to_string(player->Money()));
}

void RoleUtils::AddSoul(int num) {
  if (RoleExData* run = Run()) run->SetSoul(run->Soul() + num);
}

bool RoleUtils::CheckGold(int num) {
  RoleExData* run = Run();
  return run && run->Gold() >= num;
}

// A true CheckGold also proves that there is a run, so the pointer below needs no test. Gold 50
// less 50 leaves 0; gold 30 less 50 is refused unchanged.
bool RoleUtils::CheckAndChangeGold(int num) {
  if (!CheckGold(num)) return false;
  RoleExData* run = Run();
  run->SetGold(run->Gold() - num);
  return true;
}

}  // namespace pelto
