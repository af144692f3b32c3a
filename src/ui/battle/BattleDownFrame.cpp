/*
 * Keeps the bottom of the battle screen in step with the role's data. Construction binds the
 * children, subscribes to the event centre and draws once; BattlePanel::OnInit later calls Init,
 * which prepares the hand and the gauge and leaves the end-round button off. After that the
 * handlers read current state afresh and take nothing from an event except, in two of them, the
 * uid it concerns. The end-round hint takes two steps: a card count event notes an emptied hand,
 * and the idle turn checks it again before offering.
 */
#include "ui/battle/BattleDownFrame.h"

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/StepConst.h"
#include "config/TipWords.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/battle/AttrItem.h"
#include "ui/battle/BuffItem.h"
#include "ui/battle/CardCom.h"
#include "ui/battle/CardNum.h"
#include "ui/battle/KillSkillCom.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewManager.h"
#include "ui/tips/GuideItem.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"
#include "units/UnitUtils.h"

namespace pelto {
namespace {
constexpr int kGuideEndRound = 3;
}  // namespace

const ComponentBinding& BattleDownFrame::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "MainBattleDownFrame",
                   {B::Child("atk", &BattleDownFrame::atk), B::Child("def", &BattleDownFrame::def),
                    B::Child("head", &BattleDownFrame::head), B::Child("hpbar", &BattleDownFrame::hpbar),
                    B::Child("cardcom", &BattleDownFrame::cardcom), B::Child("tlist", &BattleDownFrame::tlist),
                    B::Child("cardbtn", &BattleDownFrame::cardbtn), B::Child("unuse", &BattleDownFrame::unuse),
                    B::Child("used", &BattleDownFrame::used), B::Child("bufflist", &BattleDownFrame::bufflist),
                    B::Child("killcom", &BattleDownFrame::killcom)}};
  return b;
}

// OnConstruct and Dispose both walk this one table, so a row added here is subscribed and removed
// alike.
const std::vector<BattleDownFrame::Listener>& BattleDownFrame::Listeners() {
  static const std::vector<Listener> list = {
      {EventNames::ChangeTreasure, &BattleDownFrame::OnTreasure},
      {EventNames::UpdateCardNum, &BattleDownFrame::OnCardNum},
      {EventNames::ChangeTreasureCount, &BattleDownFrame::OnTreasureCount},
      {EventNames::BuffChangeCount, &BattleDownFrame::OnBuffCount},
      {EventNames::UnitAttrUpdate, &BattleDownFrame::OnAttr},
      {EventNames::UpdateEndFireNum, &BattleDownFrame::OnEndFire},
  };
  return list;
}

void BattleDownFrame::OnConstruct() {
  // Has to run first: the child pointers are null until it fills them, and the tests below would
  // skip every hookup.
  Binding().Apply(*this, *this);
  if (unuse) unuse->SetType(0);
  if (used) used->SetType(1);
  if (cardbtn) cardbtn->onClick.Add([this] { clickEndRound(); });
  if (tlist)
    tlist->onClickItem.Add([](ui::EventContext& ctx) {
      // The any_cast throws unless the data holds exactly a ui::GObject*; the dynamic_cast then
      // gives null for an item of another class, and the click is ignored.
      auto* grid = dynamic_cast<TreasureGrid*>(std::any_cast<ui::GObject*>(ctx.data));
      if (grid && grid->TData)
        if (auto* views = AppMain::Inst().ViewMgr()) views->Show(screen::TreasureTip{grid->TData});
    });
  for (const Listener& l : Listeners()) EventCenter::Inst().AddEventListener(l.event, GEventCallBack(this, l.fn));
  platform::Log::Info("downframe init");
  Refresh();
  // Refresh leaves out the pile counters, so they get their first values here.
  ShowCardNums();
}

void BattleDownFrame::clickEndRound() {
  // The long-press test stands first, so it runs on each click even with no battle; a true result
  // swallows the click.
  if (cardbtn->TakeLongPress() || !BattleMgr::Exists()) return;
  if (!cardbtn->IsOn()) return AbilityViews::Tip(TipWords::NotYourTurn);
  BattleMgr::Inst().PressEndRound();
}

void BattleDownFrame::Dispose() {
  // Each callback is rebuilt from the same object and method that OnConstruct used, so the event
  // centre can match it and stops calling a disposed frame.
  for (const Listener& l : Listeners()) EventCenter::Inst().RemoveEventListener(l.event, GEventCallBack(this, l.fn));
  GComponent::Dispose();
}

void BattleDownFrame::Init() {
  if (cardcom) cardcom->Init();
  if (killcom) killcom->Init();
  // Stays off until the battle calls BattlePanel::SetEndBtnEnabled.
  if (cardbtn) cardbtn->SetEnabled(false);
  if (auto role = AbilityLinks::Role(); role && head)
    head->ShowPortrait(role->UnitId);  // the run's own role: never the locked look
  // OnEndFire ignores its argument, so an empty event serves for the first draw.
  OnEndFire(GEvent{});
}

void BattleDownFrame::Refresh() {
  RefreshTreasures();
  RefreshAttrs();
  RefreshBuffs();
}

void BattleDownFrame::RefreshAttrs() {
  auto role = AbilityLinks::Role();
  if (!role) return;
  auto& a = role->Attr;
  if (hpbar) {
    // The maximum goes in first, so the new hit points are not set against the old maximum.
    hpbar->SetMax(a.GetAttr(AttrConst::HpMax));
    hpbar->SetValue(a.GetAttr(AttrConst::Hp));
  }
  if (atk) atk->SetDataByAttrIndex(AttrConst::Atk, a.GetAttr(AttrConst::Atk), false);
  if (def) def->SetDataByAttrIndex(AttrConst::Def, a.GetAttr(AttrConst::Def), false);
}

void BattleDownFrame::RefreshTreasures() {
  auto role = AbilityLinks::Role();
  // These tests come before the list is emptied: with no role data the icons already there stay.
  if (!role || !role->Exdata || !tlist) return;
  tlist->RemoveChildrenToPool();
  // One item is added per treasure in list order, which TreasureIcon relies on: index 2 is the
  // third treasure.
  for (auto& t : role->Exdata->TreasureList)
    if (auto* grid = dynamic_cast<TreasureGrid*>(tlist->AddItemFromPool())) grid->SetData(t);
}

void BattleDownFrame::RefreshBuffs() {
  auto role = AbilityLinks::Role();
  if (!role || !bufflist) return;
  // Items follow this filtered list, so item i stands for shownBuffs[i] and not for BuffList[i].
  shownBuffs = UnitUtils::GetShowBuffList(role->BuffList);
  bufflist->RemoveChildrenToPool();
  for (auto& buff : shownBuffs)
    if (auto* item = dynamic_cast<BuffItem*>(bufflist->AddItemFromPool())) item->SetData(buff);
}

void BattleDownFrame::OnHit(const WorldPtr<Damage>& dmg) {
  Refresh();
  if (head) head->OnHit(dmg);
}

ui::GObject* BattleDownFrame::GetSoulBarPos() const {
  return killcom ? static_cast<ui::GObject*>(killcom->Item()) : nullptr;
}

ui::GObject* BattleDownFrame::TreasureIcon(int index) const {
  return tlist && index >= 0 && index < tlist->NumItems() ? tlist->GetChildAt(index) : nullptr;
}

// An event with no string parameter, or one that comes while there is no role, counts as not the
// role's. This keeps other units' changes from redrawing the frame.
bool BattleDownFrame::IsRole(const GEvent& e) {
  const std::string* uid = e.Param<std::string>();
  auto role = AbilityLinks::Role();
  return uid && role && *uid == role->Uid;
}

void BattleDownFrame::OnTreasure(const GEvent&) { RefreshTreasures(); }

void BattleDownFrame::ShowCardNums() {
  auto role = AbilityLinks::Role();
  if (!role || !role->Exdata) return;
  if (unuse) unuse->SetCount(static_cast<int>(role->Exdata->UnUseCardList.size()));
  if (used) used->SetCount(static_cast<int>(role->Exdata->UsedCardList.size()));
}

// The end-round hint is for a hand the player has played out. Not the
// round end's discard: that runs in the role's step too, after the press has
// disabled the button. And not a hand the play refills (a card that draws,
// a kill that draws): the hint waits until the turn has played out.
void BattleDownFrame::OnCardNum(const GEvent&) {
  ShowCardNums();
  // Overwritten on each event, not accumulated: the last card played sets it, and a later event
  // that finds 2 cards in the hand clears it.
  handPlayedOut = HandEmptyInTurn();
}

bool BattleDownFrame::HandEmptyInTurn() {
  if (!BattleMgr::Exists()) return false;
  const BattleMgr& b = BattleMgr::Inst();
  auto role = AbilityLinks::Role();
  return b.StepIndex() == StepConst::RoleAct && b.EndBtnEnabled() && role && role->Exdata &&
         role->Exdata->HandCardList.empty();
}

void BattleDownFrame::OnTurnIdle() {
  // Checked again because the step, the button or the hand may have changed since the event.
  bool offer = handPlayedOut && HandEmptyInTurn();
  // Cleared whether or not the hint is offered, so one emptied hand gives at most one offer until
  // the next card count event.
  handPlayedOut = false;
  if (offer && cardbtn) GuideItem::Offer(kGuideEndRound, 0, *cardbtn, 20, 0);
}

void BattleDownFrame::OnTreasureCount(const GEvent&) {
  if (!tlist) return;
  // Updates the icons in place; OnTreasure is the one that rebuilds the list.
  for (int i = 0; i < tlist->NumItems(); ++i)
    if (auto* grid = dynamic_cast<TreasureGrid*>(tlist->GetChildAt(i))) grid->UpdateCount();
}

void BattleDownFrame::OnBuffCount(const GEvent& e) {
  if (IsRole(e)) RefreshBuffs();
}

void BattleDownFrame::OnAttr(const GEvent& e) {
  if (!IsRole(e)) return;
  if (cardcom) cardcom->OnChangeAttr();
  RefreshAttrs();
}

void BattleDownFrame::OnEndFire(const GEvent&) {
  // Round can be null while the manager exists; the button then keeps the number it had.
  if (cardbtn && BattleMgr::Exists() && BattleMgr::Inst().Round)
    cardbtn->SetFireNum(BattleMgr::Inst().Round->EndHpNum());
}

}  // namespace pelto
