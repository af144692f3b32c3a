/*
 * Turns the calls the battle makes through BattleScreen into changes on the three frames, pooled
 * floating numbers and transitions. OnInit binds the children, opens the pools, subscribes to the
 * money event and registers the panel before the frames' own Init; Dispose takes the registration,
 * the subscription and the pools down again. Calls that need a frame or a monster's view test for
 * it first, and do nothing or return false or nullopt where it is absent.
 */
#include "ui/battle/BattlePanel.h"

#include "app/AppMain.h"
#include "app/EventNames.h"
#include "audio/SoundManager.h"
#include "config/MonsterTemp.h"
#include "items/CardFuns.h"
#include "platform/Log.h"
#include "platform/ui/Transition.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattleDownFrame.h"
#include "ui/battle/BattleUpFrame.h"
#include "ui/battle/CardCom.h"
#include "ui/battle/CardNum.h"
#include "ui/battle/KillSkillCom.h"
#include "ui/battle/MapGrid.h"
#include "ui/battle/MoneyItem.h"
#include "ui/battle/MonsterGrid.h"
#include "ui/battle/RangeGridCom.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/battle/UnitHead.h"
#include "ui/presentation/AttrChangeHud.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/presentation/HudPool.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/presentation/MoneyEft.h"
#include "ui/presentation/MoveEffect.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ViewName.h"
#include "ui/tips/GuideItem.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {
constexpr int kBattleMusic = 2;
// Taken off the y of the monster's centre for the "back" point of the attack: a centre at y 400
// gives 250.
constexpr float kAttackRise = 150;

// Takes the middle in the object's own space and converts it to global: for an object of 100 by 60
// that is the global place of its point (50, 30).
ui::Vec2 CentreOf(const ui::GObject& o) { return o.LocalToGlobal({o.Width() * 0.5f, o.Height() * 0.5f}); }
}  // namespace

const ComponentBinding& BattlePanel::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "BattlePanel",
                   {B::Child("up", &BattlePanel::UpFrame), B::Child("center", &BattlePanel::CenterFrame),
                    B::Child("down", &BattlePanel::DownFrame), B::Child("moneyitem", &BattlePanel::moneyitem),
                    B::Child("moveMon", &BattlePanel::curAttackMonHead),
                    B::Trans("moneychange", &BattlePanel::moneyTrans), B::Trans("attack", &BattlePanel::monAttackTrans),
                    B::Trans("hurt", &BattlePanel::hurtTrans)}};
  return b;
}

// Null when no screen is registered, and also when the registered one is not a BattlePanel.
BattlePanel* BattlePanel::Current() { return dynamic_cast<BattlePanel*>(BattleScreen::Get()); }

// CreateUI takes no arguments, so the fields naming the package and component are filled in before
// it runs.
BattlePanel::BattlePanel() {
  panelName = ViewName::Battle;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPage;
  CreateUI();
}

// The component names must match those in the classes' own bindings, as "MainBattleDownFrame" does
// here and in BattleDownFrame::Binding.
const std::vector<ComponentClass>& BattlePanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {
      ComponentClass::Of<CardCom>("Battle", "CardCom"),
      ComponentClass::Of<RangeGridCom>("Battle", "RangeCom"),
      ComponentClass::Of<RangeGridItem>("Battle", "RangeGridItem"),
      ComponentClass::Of<BattleDownFrame>("Battle", "MainBattleDownFrame"),
      ComponentClass::Of<BattleCenterFrame>("Battle", "MainBattleCenterFrame"),
      ComponentClass::Of<BattleUpFrame>("Battle", "MainBattleUpFrame"),
      ComponentClass::Of<RoundBtn>("Battle", "RoundBtn"),
      ComponentClass::Of<CardNum>("Battle", "CardNum"),
      ComponentClass::Of<KillItem>("Battle", "KillItem"),
      ComponentClass::Of<KillSkillCom>("Battle", "KillCom"),
      ComponentClass::Of<HudTextItem>("Battle", "HudText"),
      ComponentClass::Of<EffectItem>("Battle", "EffectItem"),
      ComponentClass::Of<AttrChangeHud>("Battle", "AttrChangeHud"),
  };
  return classes;
}

void BattlePanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

void BattlePanel::OnInit() {
  BasePanel::OnInit();
  // The fields belong to this panel but the children are looked up in its content pane; in the up
  // and down frames both are the same object.
  Binding().Apply(*this, *ContentPane());
  // Both pools are ready before Register makes the panel reachable, as a hit on a monster takes
  // its number from HudPool.
  EffectPool::Init();
  HudPool::Init();
  EventCenter::Inst().AddEventListener(EventNames::UpdateMoney, GEventCallBack(this, &BattlePanel::OnMoney));
  // A card dropped anywhere but on a cell goes back to the hand.
  ContentPane()->onDrop.Add([this] { DropCancle(); });
  if (curAttackMonHead) curAttackMonHead->SetVisible(false);
  // From here Current can return this panel, also to code run by the frames' Init below.
  BattleScreen::Register(this);
  // Calls ShowMoney and not OnMoney, so the first figure appears without the change animation.
  ShowMoney();
  if (CenterFrame) CenterFrame->Init();
  if (DownFrame) DownFrame->Init();
  platform::Log::Info("创建 battlepanel");
}

void BattlePanel::OnShown() {
  BasePanel::OnShown();
  if (DownFrame && DownFrame->Hand()) DownFrame->Hand()->Show();
  // The up frame can offer a guide while it is being constructed, before the panel is shown, so
  // guides are raised here.
  GuideItem::BringAllToFront();
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) sound->PlayBackGroundById(kBattleMusic, true, false);
}

void BattlePanel::Dispose() {
  // Comes first, so the battle no longer finds the panel while it is taken apart.
  BattleScreen::Unregister(this);
  EventCenter::Inst().RemoveEventListener(EventNames::UpdateMoney, GEventCallBack(this, &BattlePanel::OnMoney));
  // The end callback of this transition captures the panel, so it is stopped before the panel
  // goes.
  if (monAttackTrans) monAttackTrans->Stop();
  HudPool::Clear();
  EffectPool::Clear();
  // With the frames null, a late view call falls through its tests and touches no disposed frame.
  UpFrame = nullptr;
  CenterFrame = nullptr;
  DownFrame = nullptr;
  platform::Log::Info("销毁 battlepanel");
  BasePanel::Dispose();
}

void BattlePanel::OnMoney(const GEvent&) {
  ShowMoney();
  if (moneyTrans) moneyTrans->Play();
}

void BattlePanel::ShowMoney() {
  // The second argument is 1 for the player's money here and 0 for the run's gold in
  // BattleUpFrame.
  if (moneyitem && GameData::Player()) moneyitem->SetData(GameData::Player()->Money(), 1);
}

void BattlePanel::DropCancle() {
  if (DownFrame && DownFrame->Hand()) DownFrame->Hand()->DropCancle();
}

MonsterGrid* BattlePanel::MonsterView(const WorldPtr<MonsterData>& mon) const {
  return CenterFrame && mon ? CenterFrame->MonsterView(*mon) : nullptr;
}

void BattlePanel::PlayStepStart(int) {}

void BattlePanel::PlayMonAttack(const WorldPtr<MonsterData>& mon) {
  MonsterGrid* grid = MonsterView(mon);
  // Everything the animation needs is tested before the monster's view is hidden; otherwise it
  // could stay hidden with no transition to show it again.
  if (!grid || !curAttackMonHead || !monAttackTrans || !DownFrame || !DownFrame->Head()) return;
  monAttackGrid = grid->Self();
  grid->SetVisible(false);
  const MonsterTemp* t = mon->Temp();
  if (t) curAttackMonHead->SetHead("Monster/" + t->image, t->level);
  curAttackMonHead->SetVisible(true);
  ui::GComponent* parent = curAttackMonHead->Parent();
  // Both ends are converted to the space of the moving head's parent, where the head is
  // positioned.
  ui::Vec2 p = parent->GlobalToLocal(CentreOf(*grid));
  ui::Vec2 r = parent->GlobalToLocal(CentreOf(*DownFrame->Head()));
  // With the monster at (300, 400) and the role's head at (360, 900), the keys are (300, 400),
  // (300, 250), (300, 400) and twice (360, 900).
  monAttackTrans->SetValue("cur", {p.x, p.y});
  monAttackTrans->SetValue("back", {p.x, p.y - kAttackRise});
  monAttackTrans->SetValue("sss", {p.x, p.y});
  monAttackTrans->SetValue("target", {r.x, r.y});
  monAttackTrans->SetValue("target2", {r.x, r.y});
  monAttackTrans->Play([this] {
    if (curAttackMonHead) curAttackMonHead->SetVisible(false);
    // The view may have gone during the animation. A successful lock is not enough, since an
    // object can be disposed while something still owns it.
    if (auto g = monAttackGrid.lock(); g && !g->IsDisposed()) g->SetVisible(true);
  });
}

void BattlePanel::MonsterOnHit(const WorldPtr<MonsterData>& mon, const WorldPtr<Damage>& dmg, bool showNum) {
  MonsterGrid* grid = MonsterView(mon);
  if (!grid) return;
  // The number, the flash and the sound land on the same frame.
  grid->OnHit(dmg);
  // The view has already reacted by now; without showNum or damage data only the floating number
  // is left out.
  if (!showNum || !dmg) return;
  if (HudTextItem* hud = HudPool::GetDmgHud()) hud->SetData(*dmg, *grid);
}

void BattlePanel::RoleOnHit(const WorldPtr<Damage>& dmg) {
  if (DownFrame) DownFrame->OnHit(dmg);
  // Only a negative amount of another type flashes the screen: -5 of Type_Def or Type_RecvHp does
  // not, nor does +5 of any type.
  bool loss = dmg && dmg->Num < 0 && dmg->Type != DmgConst::Type_Def && dmg->Type != DmgConst::Type_RecvHp;
  if (loss && hurtTrans) hurtTrans->Play();
}

// The result tells the caller whether there was a view to play the death on.
bool BattlePanel::MonsterDead(const WorldPtr<MonsterData>& mon) {
  MonsterGrid* grid = MonsterView(mon);
  if (!grid) return false;
  grid->Dead();
  return true;
}

// The kind picks where the effect ends: 0 the gold counter above, 1 the soul bar below. Another
// kind, or a missing target, creates nothing.
void BattlePanel::MoveEffect(int kind, Vector2 from) {
  ui::GObject* target = nullptr;
  if (kind == 0 && UpFrame) target = UpFrame->GetChild("golditem");
  if (kind == 1 && DownFrame) target = DownFrame->GetSoulBarPos();
  if (!target) return;
  // The namespace is needed because the plain name finds this method and not the class.
  pelto::MoveEffect::Create_2(from.x, from.y, kind, *target);
}

void BattlePanel::MoneyEffect(int gridIndex, int type, int num) { MoneyEft::Create(gridIndex, type, num); }

void BattlePanel::PlayMaxActChange(const WorldPtr<MonsterData>& mon, int num) {
  MonsterGrid* grid = MonsterView(mon);
  if (!grid) return;
  if (HudTextItem* hud = HudPool::GetDmgHud()) hud->PlayMaxAct(num, *grid);
}

void BattlePanel::RoleHeadChangeAttrs(int key, int amount) {
  if (DownFrame && DownFrame->Head()) DownFrame->Head()->OnChangeAttrs(key, amount);
}

void BattlePanel::RefreshRoleAttrs() {
  if (DownFrame) DownFrame->RefreshAttrs();
}

bool BattlePanel::PlayUnitAttrChange(const WorldPtr<BaseUnitData>& unit, int key, int amount) {
  // A unit that is not a monster casts to null, for which MonsterView returns null, so the call
  // reports false.
  auto mon = std::dynamic_pointer_cast<MonsterData>(unit);
  MonsterGrid* grid = MonsterView(mon);
  if (!grid) return false;
  grid->PlayAttrChange(key, amount);
  return true;
}

void BattlePanel::RefreshUnitAttrs(const WorldPtr<BaseUnitData>& unit) {
  if (MonsterGrid* grid = MonsterView(std::dynamic_pointer_cast<MonsterData>(unit))) grid->RefreshAttrs();
}

void BattlePanel::SetEndBtnEnabled(bool on) {
  if (DownFrame && DownFrame->EndBtn()) DownFrame->EndBtn()->SetEnabled(on);
}

// Index -1 is the role's head and 0 upwards are cells. The result is the view's centre in global
// coordinates, or nullopt for an index with no view, such as -2.
std::optional<Vector2> BattlePanel::UnitItemPos(int index) {
  ui::GObject* view = nullptr;
  if (index == -1 && DownFrame) view = DownFrame->Head();
  if (index >= 0 && CenterFrame) view = CenterFrame->GetGridByIndex(index);
  if (!view) return std::nullopt;
  ui::Vec2 g = CentreOf(*view);
  return Vector2{g.x, g.y};
}

void BattlePanel::ShowCardRange(const std::vector<int>& cells) {
  if (CenterFrame) CenterFrame->ShowCells(cells);
}

void BattlePanel::HideCardRange() {
  if (CenterFrame) CenterFrame->HideRange();
}

void BattlePanel::PlaySkillNameOnGrid(int gridIndex, const std::string& name) {
  if (CenterFrame) CenterFrame->PlaySkillNameOnGrid(gridIndex, name);
}

void BattlePanel::UpdateKillCount() {
  if (DownFrame && DownFrame->Kill()) DownFrame->Kill()->UpdateCount();
}

void BattlePanel::RoleTurnIdle() {
  if (DownFrame) DownFrame->OnTurnIdle();
}

}  // namespace pelto
