/*
 * Draws one monster's cell on the battle map and keeps it in step with the monster's data. SetData
 * binds a monster and fills in its parts; afterwards two events refresh the attributes and the
 * buff list, filtered by the monster's Uid because other cells' events arrive here too. OnHit,
 * PlayAttrChange and Dead borrow pooled items that may be unavailable, so each result is tested
 * before use. OnConstruct has to run before SetData, since the child pointers are null until the
 * binding is applied.
 */
#include "ui/battle/MonsterGrid.h"

#include "app/AppMain.h"
#include "app/EventNames.h"
#include "audio/SoundManager.h"
#include "battle/MapConst.h"
#include "config/MonsterTemp.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Transition.h"
#include "ui/battle/AttrItem.h"
#include "ui/battle/BuffItem.h"
#include "ui/battle/UnitHead.h"
#include "ui/presentation/AttrChangeHud.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/presentation/HudPool.h"
#include "ui/screens/ComponentBinding.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/UnitUtils.h"

namespace pelto {
namespace {
constexpr int kHealSound = 8;
}

const ComponentBinding& MonsterGrid::Binding() {
  using B = ComponentBinding;
  static const B b{"MapGrid",
                   "MonsterGrid",
                   {B::Child("head", &MonsterGrid::head), B::Child("hp", &MonsterGrid::hp),
                    B::Child("atk", &MonsterGrid::atk), B::Child("def", &MonsterGrid::def),
                    B::Child("act", &MonsterGrid::act), B::Child("bufflist", &MonsterGrid::bufflist),
                    B::Trans("hit", &MonsterGrid::hit), B::Ctrl("c1", &MonsterGrid::c1)}};
  return b;
}

void MonsterGrid::OnConstruct() {
  Binding().Apply(*this, *this);
  auto& events = EventCenter::Inst();
  events.AddEventListener(EventNames::BuffChangeCount, GEventCallBack(this, &MonsterGrid::OnBuffCount));
  events.AddEventListener(EventNames::UnitAttrUpdate, GEventCallBack(this, &MonsterGrid::OnAttr));
}

void MonsterGrid::Dispose() {
  // Mirrors the two registrations in OnConstruct with the same object and methods; otherwise the
  // event centre would keep callbacks into a disposed cell.
  auto& events = EventCenter::Inst();
  events.RemoveEventListener(EventNames::BuffChangeCount, GEventCallBack(this, &MonsterGrid::OnBuffCount));
  events.RemoveEventListener(EventNames::UnitAttrUpdate, GEventCallBack(this, &MonsterGrid::OnAttr));
  GComponent::Dispose();
}

void MonsterGrid::SetData(const WorldPtr<MonsterData>& mon) {
  MonData = mon;
  // A null monster only drops the binding: position and texts keep their last values, and the cell
  // stays visible until CheckShow is called.
  if (!mon) return;
  GridIndex = mon->PosIndex;
  const MonsterTemp* t = mon->Temp();
  if (head && t) head->SetHead("Monster/" + t->image, t->level);
  Vector2 p = MapConst::IndexToMapPos(GridIndex);
  SetXY(p.x, p.y);
  RefreshAttrs();
  UpdateAct();
  CheckShow();
}

void MonsterGrid::RefreshAttrs() {
  if (!MonData) return;
  auto& a = MonData->Attr;
  if (hp) hp->SetDataByAttrIndex(AttrConst::Hp, a.GetAttr(AttrConst::Hp), false);
  if (atk) atk->SetDataByAttrIndex(AttrConst::Atk, a.GetAttr(AttrConst::Atk), false);
  if (def) def->SetDataByAttrIndex(AttrConst::Def, a.GetAttr(AttrConst::Def), true);
}

void MonsterGrid::UpdateAct() {
  if (!MonData) return;
  if (act) act->SetText(std::to_string(MonData->CurAct()) + "/" + std::to_string(MonData->MaxAct()));
  // Page 1 marks a full counter: 2/3 selects page 0, while 3/3 or more selects page 1.
  if (c1) c1->SetSelectedIndex(MonData->CurAct() >= MonData->MaxAct() ? 1 : 0);
}

void MonsterGrid::CheckShow() {
  bool shown = MonData && MonData->IsShow;
  SetVisible(shown);
  // OnBuffCount skips a cell that is not shown, so the list is rebuilt here to catch up on changes
  // made while it was hidden.
  if (shown) RefreshBuffs();
}

void MonsterGrid::RefreshBuffs() {
  if (!MonData || !bufflist) return;
  shownBuffs = UnitUtils::GetShowBuffList(MonData->BuffList);
  // Old rows go back to the list's pool first, so the refresh starts from an empty list and can
  // reuse the item objects.
  bufflist->RemoveChildrenToPool();
  for (auto& buff : shownBuffs)
    if (auto* item = dynamic_cast<BuffItem*>(bufflist->AddItemFromPool())) item->SetData(buff);
}

void MonsterGrid::OnHit(const WorldPtr<Damage>& dmg) {
  SoundManager* sound = AppMain::Inst().SoundMgr();
  // A null dmg takes the else branch and plays as an ordinary wound.
  if (dmg && dmg->Type == DmgConst::Type_RecvHp) {
    if (EffectItem* fx = EffectPool::Get()) fx->PlayRecv(*this);
    if (sound) sound->PlayEffectById(kHealSound);
  } else {
    const MonsterTemp* t = MonData ? MonData->Temp() : nullptr;
    // The sound comes from the monster's config row; without a row the wound still shows, but
    // silently.
    if (sound && t) sound->PlayEffectById(t->hitmusic);
    if (hit) hit->Play();
    if (EffectItem* fx = EffectPool::Get()) fx->PlayHit(*this);
  }
  // Runs after both branches, so the numbers follow the hit even when no effect item was
  // available.
  RefreshAttrs();
}

void MonsterGrid::PlayAttrChange(int key, int value) {
  // A monster that is still hidden must not give itself away by a floating number.
  if (!MonData || !MonData->IsShow) return;
  if (AttrChangeHud* hud = HudPool::GetAttrHud()) hud->SetData(key, value, *this);
}

void MonsterGrid::Dead() {
  if (EffectItem* fx = EffectPool::Get()) fx->PlayDead(*this);
}

bool MonsterGrid::IsMine(const GEvent& e) const {
  const std::string* uid = e.Param<std::string>();
  // An unbound cell or an event without a Uid counts as not mine, so the handlers can call this
  // without checks of their own.
  return MonData && uid && *uid == MonData->Uid;
}

void MonsterGrid::OnBuffCount(const GEvent& e) {
  if (IsShown() && IsMine(e)) RefreshBuffs();
}

void MonsterGrid::OnAttr(const GEvent& e) {
  if (IsMine(e)) RefreshAttrs();
}

}  // namespace pelto
