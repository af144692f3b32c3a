#include "items/RunCalls.h"

#include <set>
#include <string>

#include "platform/Log.h"

namespace pelto {
namespace {
// Logs the first call of each missing outlet only.
void Missing(const std::string& what) {
  static std::set<std::string> logged;
  if (logged.insert(what).second) platform::Log::Info(what + " is not available; call skipped");
}
}  // namespace

void RunCalls::ShowAddCard(const std::shared_ptr<CardData>&) { Missing("view AddCard"); }
void RunCalls::ShowAddTreasure(const std::shared_ptr<TreasureData>&) { Missing("view AddTreasure"); }
void RunCalls::ShowTip(int langId) {
  platform::Log::Info("tip " + std::to_string(langId));
  Missing("TipDialog");
}
void RunCalls::RefreshKillSkillCount() { Missing("kill-skill widget"); }
void RunCalls::PlayEffect(int soundId) { Missing("SoundManager.PlayEffectById"); }
void RunCalls::SaveUser() { Missing("SaveManager.SaveUser"); }

}  // namespace pelto
