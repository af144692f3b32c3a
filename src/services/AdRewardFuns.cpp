/*
 * Turns a reward kind into its effect through a table from kind to function. Grant looks the kind
 * up, marks the run's recording where needed and calls the function. The functions that need a
 * panel, a run or a map element look for it only then, because it may have gone while the ad
 * played; they log an error if it has. NotGranted is the other end of a request and shows a tip,
 * or hands a lost rebirth to RunFlow.
 */
#include "services/AdRewardFuns.h"

#include <map>
#include <memory>
#include <string>

#include "abilities/AbilityLinks.h"
#include "app/AppMain.h"
#include "battle/RunFlow.h"
#include "config/TipWords.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/RunCalls.h"
#include "platform/Log.h"
#include "profile/RunRecord.h"
#include "services/AdConst.h"
#include "ui/screens/LayerEndPanel.h"
#include "ui/screens/RoleSelectPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"
#include "ui/tips/ElementTips.h"

namespace pelto {
namespace {
using platform::Log;

// The panel of a view on screen, or null (logged): its reward has nowhere to go.
template <class Panel>
Panel* ShownPanel(const char* view) {
  ViewManager* views = AppMain::Inst().ViewMgr();
  // A view that exists but is not shown counts as missing, and the cast gives null for a view of
  // another class.
  auto* panel = views && views->IsShown(view) ? dynamic_cast<Panel*>(views->FindView(view)) : nullptr;
  if (!panel) Log::Error(std::string("ad reward for ") + view + ", which is not shown: nothing granted");
  return panel;
}

void StartBuff(const std::any&) {
  if (auto* panel = ShownPanel<RoleSelectPanel>(ViewName::RoleSelect)) panel->AdEnter();
}

void RefreshLayerCards(const std::any&) {
  if (auto* panel = ShownPanel<LayerEndPanel>(ViewName::LayerEnd)) panel->AdRefreshCards();
}

void Reborn(const std::any&) { RunFlow::Revive(); }

void RefreshKillSkill(const std::any&) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return Log::Error("ad reward of a new kill skill outside a run: nothing granted");
  run->RandomKillSkillId();
}

void MoneyGet(const std::any& vars) {
  // The pointer form of any_cast gives null for an empty payload or another type instead of
  // throwing, so one test covers both, and the second covers a null element.
  const auto* ele = std::any_cast<WorldPtr<ElementData>>(&vars);
  if (!ele || !*ele) return Log::Error("ad reward of a money element without its element: nothing granted");
  if (!MoneyTip::Collect(*ele, MoneyTip::AdTimes)) Log::Error("ad reward of a money element no longer on the map");
}

using Reward = void (*)(const std::any&);
const std::map<int, Reward>& Rewards() {
  static const std::map<int, Reward> rewards = {
      {AdConst::StartBuff, StartBuff},   {AdConst::RefreshLayerCards, RefreshLayerCards},
      {AdConst::Reborn, Reborn},         {AdConst::RefreshKillSkill, RefreshKillSkill},
      {AdConst::Ele_MoneyGet, MoneyGet},
  };
  return rewards;
}
}  // namespace

void AdRewardFuns::Grant(int type, const std::any& vars) {
  auto it = Rewards().find(type);
  if (it == Rewards().end())
    return Log::Error("ad reward kind " + std::to_string(type) + " is unknown: nothing granted");
  // A replay has no ads: only the rebirth is a press it knows (the revive),
  // and the start bonus comes before the run and its recording.
  if (type != AdConst::Reborn && type != AdConst::StartBuff) RunRecorder::Spoil("ad reward " + std::to_string(type));
  // The recording is already marked at this point, so a reward whose target turns out to be gone
  // still spoils it.
  it->second(vars);
}

void AdRewardFuns::NotGranted(int type, bool shown) {
  if (type == AdConst::Reborn) return RunFlow::RebornAdClosed(shown ? TipWords::AdClosedEarly : RunFlow::kNoVideoTip);
  RunCalls::ShowTip(shown ? TipWords::AdClosedEarly : TipWords::AdNotReady);
}

}  // namespace pelto
