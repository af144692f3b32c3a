/*
 * Shows the run's gold and score, the current layer and the map skill along the top of the battle.
 * Construction binds the children, hooks up the clicks, draws everything once and then subscribes.
 * From then on gold and score follow their events, while the layer and the map skill change only
 * through Refresh.
 */
#include "ui/battle/BattleUpFrame.h"

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "config/ConfigManager.h"
#include "config/LangTemp.h"
#include "items/RoleExData.h"
#include "platform/ui/Controller.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/battle/MoneyItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/GameMenuPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/tips/GuideItem.h"
#include "units/BattleConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
constexpr int kLayerWord = 100;
constexpr int kNoMapSkillWord = 28;
constexpr int kGuideMapSkill = 5;
}  // namespace

const ComponentBinding& BattleUpFrame::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "MainBattleUpFrame",
                   {B::Child("golditem", &BattleUpFrame::golditem), B::Child("layer", &BattleUpFrame::layer),
                    B::Child("setbtn", &BattleUpFrame::setbtn), B::Child("mapskill", &BattleUpFrame::mapskill),
                    B::Child("score", &BattleUpFrame::score), B::Ctrl("c1", &BattleUpFrame::c1)}};
  return b;
}

void BattleUpFrame::OnConstruct() {
  Binding().Apply(*this, *this);
  // The gear saves the run, then offers resume, settings, or save and quit.
  if (setbtn) setbtn->onClick.Add([] { GameMenuPanel::Open(); });
  if (mapskill) mapskill->onClick.Add([this] { ClickMapSkill(); });
  Refresh();
  if (auto role = AbilityLinks::Role(); role && c1) {
    int level = role->GameLevel;
    // A level without a page leaves the controller alone: with 3 pages, levels 0 to 2 select one
    // and 3 does not.
    if (level >= 0 && level < c1->PageCount()) c1->SetSelectedIndex(level);
  }
  auto& events = EventCenter::Inst();
  events.AddEventListener(EventNames::UpdateGold, GEventCallBack(this, &BattleUpFrame::OnGold));
  events.AddEventListener(EventNames::ScoreChange, GEventCallBack(this, &BattleUpFrame::OnScore));
}

void BattleUpFrame::Dispose() {
  auto& events = EventCenter::Inst();
  // Must mirror the two subscriptions in OnConstruct, or the event centre would call a disposed
  // frame.
  events.RemoveEventListener(EventNames::UpdateGold, GEventCallBack(this, &BattleUpFrame::OnGold));
  events.RemoveEventListener(EventNames::ScoreChange, GEventCallBack(this, &BattleUpFrame::OnScore));
  GComponent::Dispose();
}

void BattleUpFrame::Refresh() {
  // Both handlers ignore their event, so empty ones do. They run before the battle test because
  // gold and score come from the run, not from the battle data.
  OnGold(GEvent{});
  OnScore(GEvent{});
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return;
  // The level picks the text and the layer fills it: level 2, layer 5 formats word 102 with "5".
  if (layer) layer->SetText(LangTemp::Format(kLayerWord + bdata->BattleLevel, std::to_string(bdata->BattleLayer)));
  std::string icon;
  if (bdata->MapSkillId > 0)
    if (const SkillTemp* s = ConfigManager::Registered().SkillConfig.Get(bdata->MapSkillId))
      icon = "Image/Skill/" + s->icon;
  // Set even when no skill row was found, so the icon of an earlier skill does not linger.
  if (mapskill) mapskill->SetIcon(icon);
  // The guide is offered only on the last level, where BattleLevel equals Level_Max.
  if (mapskill && bdata->BattleLevel == BattleConst::Level_Max) GuideItem::Offer(kGuideMapSkill, 1, *mapskill, 20, 40);
}

void BattleUpFrame::OnGold(const GEvent&) {
  if (RoleExData* run = AbilityLinks::Run(); run && golditem) golditem->SetData(run->Gold(), 0);
}

void BattleUpFrame::OnScore(const GEvent&) {
  if (RoleExData* run = AbilityLinks::Run(); run && score) score->SetText(std::to_string(run->Score()));
}

void BattleUpFrame::ClickMapSkill() {
  auto bdata = AbilityLinks::Battle();
  // Uses the same rule as Refresh: an id of 0 or less means no map skill, so the click gives a tip
  // and opens no view.
  if (!bdata || bdata->MapSkillId <= 0) {
    AbilityViews::Tip(kNoMapSkillWord);
    return;
  }
  if (auto* views = AppMain::Inst().ViewMgr()) views->Show(screen::MapSkillTip{bdata->MapSkillId});
}

}  // namespace pelto
