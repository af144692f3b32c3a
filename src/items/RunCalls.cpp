/*
 * Forwards calls from the run's rules to the world outside them: two become typed screen requests,
 * the others go straight to the tip view, the battle screen, the sound outlet or the save manager.
 * The kill-count and save calls look up their target each time and, when it is null, skip the work
 * and leave a log line.
 */
#include "items/RunCalls.h"

#include <set>
#include <string>

#include "abilities/AbilityViews.h"
#include "app/AppMain.h"
#include "battle/BattleScreen.h"
#include "battle/Outlets.h"
#include "battle/Screens.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/SaveManager.h"

namespace pelto {
namespace {
// Logs the first call of each missing outlet only, per world.
struct MissedOutlets {
  std::set<std::string> logged;
};
void Missing(const std::string& what) {
  // The second member of insert's result is true only for a text not yet in the set, so repeats
  // stay silent.
  if (WorldLocal<MissedOutlets>().logged.insert(what).second)
    platform::Log::Info(what + " is not available; call skipped");
}
}  // namespace

void RunCalls::ShowAddCard(const WorldPtr<CardData>& card) { Screens::Request(screen::AddCard{card}); }
void RunCalls::ShowAddTreasure(const WorldPtr<TreasureData>& treasure) {
  Screens::Request(screen::AddTreasure{treasure});
}
void RunCalls::ShowTip(int langId) { AbilityViews::Tip(langId); }
void RunCalls::RefreshKillSkillCount() {
  if (BattleScreen* screen = BattleScreen::Get()) screen->UpdateKillCount();
  else Missing("kill-skill widget");
}
void RunCalls::PlayEffect(int soundId) { Outlets::Sound().PlayEffectById(soundId); }
bool RunCalls::Saves() { return AppMain::Inst().SaveMgr() != nullptr; }

void RunCalls::SaveUser() {
  if (auto* save = AppMain::Inst().SaveMgr()) save->SaveUser();
  else Missing("SaveManager");
}

}  // namespace pelto
