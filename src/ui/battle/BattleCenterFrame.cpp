/*
 * Keeps the views of the battle board in step with the battle data. Init builds a view for each
 * monster and element already there, then subscribes to the events in Listeners(), whose handlers
 * add, remove or refresh views. The lists hold plain pointers to children of the unit and hud
 * layers, so a view has to leave its list before its layer lets go of it. Lookups from unit to
 * view walk these lists and answer null when nothing matches.
 */
#include "ui/battle/BattleCenterFrame.h"

#include <algorithm>
#include <cctype>
#include <string>
#include "abilities/AbilityLinks.h"

#include "app/EventNames.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/MapConst.h"
#include "config/ElementTemp.h"
#include "config/LangTemp.h"
#include "items/ElementData.h"
#include "platform/ui/UIPackage.h"
#include "ui/battle/ElementGrid.h"
#include "ui/battle/KeyBlock.h"
#include "ui/battle/MapGrid.h"
#include "ui/battle/MonsterGrid.h"
#include "ui/battle/RangeGridCom.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/tips/GuideItem.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {
constexpr int kRoundWord = 33;
constexpr int kGuideUnit = 2;

// Returns null when the object is not a T or the layer is missing, and the new object is then
// dropped with `obj`. On success the layer keeps the view alive, not the returned pointer, so
// callers store it only for lookup.
template <class T>
T* Create(const char* pkg, const char* name, ui::GComponent* layer) {
  auto obj = ui::UIPackage::CreateObject(pkg, name);
  auto* view = dynamic_cast<T*>(obj.get());
  if (!view || !layer) return nullptr;
  view->SetPivot(0.5f, 0.5f, true);
  view->SetTouchable(false);  // taps and drops belong to the cells underneath
  layer->AddChild(obj);
  return view;
}
}  // namespace

const ComponentBinding& BattleCenterFrame::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "MainBattleCenterFrame",
                   {B::Child("maplist", &BattleCenterFrame::maplist), B::Child("round", &BattleCenterFrame::round),
                    B::Child("rangecom", &BattleCenterFrame::rangecom),
                    B::Child("unitlayer", &BattleCenterFrame::unitlayer),
                    B::Child("effectlayer", &BattleCenterFrame::effectlayer),
                    B::Child("hudlayer", &BattleCenterFrame::hudlayer)}};
  return b;
}

// Init and Dispose both walk this one table, so an event added here is also unsubscribed.
const std::vector<BattleCenterFrame::Listener>& BattleCenterFrame::Listeners() {
  static const std::vector<Listener> list = {
      {EventNames::UpdateGridOpen, &BattleCenterFrame::OnGridOpen},
      {EventNames::UpdateGridLock, &BattleCenterFrame::OnGridLock},
      {EventNames::AddEle, &BattleCenterFrame::OnAddEle},
      {EventNames::AddMon, &BattleCenterFrame::OnAddMon},
      {EventNames::EleUsed, &BattleCenterFrame::OnEleUsed},
      {EventNames::DelMon, &BattleCenterFrame::OnDelMon},
      {EventNames::EleDel, &BattleCenterFrame::OnEleDel},
      {EventNames::UpdateMonAct, &BattleCenterFrame::OnMonAct},
      {EventNames::UpdateRound, &BattleCenterFrame::OnRound},
      {EventNames::TickBuff, &BattleCenterFrame::OnTickBuff},
  };
  return list;
}

void BattleCenterFrame::OnConstruct() {
  Binding().Apply(*this, *this);
  if (!maplist) return;
  // The cells have to exist before they can be numbered. A cell's child index is its grid index,
  // which GetGridByIndex relies on.
  maplist->SetNumItems(MapConst::GridCount);
  for (int i = 0; i < maplist->NumItems(); ++i)
    if (auto* cell = dynamic_cast<MapGrid*>(maplist->GetChildAt(i))) cell->SetData(i);
}

void BattleCenterFrame::Dispose() {
  // The callback is built from the same object and method as in Init, which is how the
  // registration is matched.
  if (listening)
    for (const Listener& l : Listeners()) EventCenter::Inst().RemoveEventListener(l.event, GEventCallBack(this, l.fn));
  listening = false;
  // Emptied before the base class disposes the children, so that no list is left pointing at a
  // view that is gone.
  monList.clear();
  eleList.clear();
  lockList.clear();
  keyHints.clear();
  GComponent::Dispose();
}

// Without battle data it returns before subscribing, so a later call can still do the whole setup.
void BattleCenterFrame::Init() {
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return;
  for (auto& mon : bdata->MonList) AddMonsterView(mon);
  // Views for the whole list come first, because ShowUsed finds its view through eleList. It may
  // remove that view, but it leaves the battle's own list alone.
  for (auto& ele : bdata->EleList) AddElementView(ele);
  // A resumed layer's used elements look used from the start.
  for (auto& ele : bdata->EleList)
    if (ele->Used) ShowUsed(*ele);
  // These three handlers read nothing from their event, so a blank one is enough to draw the
  // starting state.
  OnGridOpen(GEvent{});
  OnGridLock(GEvent{});
  OnRound(GEvent{});
  // The flag keeps a repeated call from registering the handlers twice.
  if (listening) return;
  listening = true;
  for (const Listener& l : Listeners()) EventCenter::Inst().AddEventListener(l.event, GEventCallBack(this, l.fn));
}

MapGrid* BattleCenterFrame::GetGridByIndex(int index) const {
  if (!maplist || index < 0 || index >= maplist->NumItems()) return nullptr;
  return dynamic_cast<MapGrid*>(maplist->GetChildAt(index));
}

// Matches by Uid and not by object, so another object with the same Uid finds the view too.
ui::GComponent* BattleCenterFrame::GetUnitUIByData(const BaseUnitData& unit) const {
  for (auto* v : eleList)
    if (v->EleData && v->EleData->Uid == unit.Uid) return v;
  for (auto* v : monList)
    if (v->MonData && v->MonData->Uid == unit.Uid) return v;
  return nullptr;
}

// Elements are searched first: if an element and a monster share a cell, the element's view is
// returned.
ui::GComponent* BattleCenterFrame::GetUnitUIByIndex(int pos) const {
  for (auto* v : eleList)
    if (v->EleData && v->EleData->PosIndex == pos) return v;
  for (auto* v : monList)
    if (v->MonData && v->MonData->PosIndex == pos) return v;
  return nullptr;
}

// Matches the very object, unlike GetUnitUIByData: a copy with the same Uid finds no view here.
MonsterGrid* BattleCenterFrame::MonsterView(const MonsterData& mon) const {
  for (auto* v : monList)
    if (v->MonData.get() == &mon) return v;
  return nullptr;
}

void BattleCenterFrame::ShowCells(const std::vector<int>& cells) {
  if (rangecom) rangecom->ShowCells(cells);
}

void BattleCenterFrame::HideRange() {
  if (rangecom) rangecom->Hide();
}

void BattleCenterFrame::ShowKeyHints(bool on) {
  // The hints are built on the first request to show them; hiding them before that creates
  // nothing.
  if (on && keyHints.empty()) {
    for (int i = 0; i < MapConst::GridCount; ++i) {
      auto* hint = Create<ui::GComponent>("MapGrid", "KeyHint", hudlayer);
      if (!hint) return;
      Vector2 p = MapConst::IndexToMapPos(i);
      hint->SetXY(p.x, p.y);
      std::string key(KeyBlock::Keys[i]);
      // The unsigned char parameter matters, since toupper is undefined for negative char values.
      std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
      if (auto* text = hint->GetChild("key")) text->SetText(key);
      keyHints.push_back(hint);
    }
  }
  for (auto* hint : keyHints) hint->SetVisible(on);
}

// ShowKeyHints sets the hints' visibility together, so the first one speaks for the rest.
bool BattleCenterFrame::KeyHintsShown() const { return !keyHints.empty() && keyHints.front()->Visible(); }

int BattleCenterFrame::MarkedCells() const { return rangecom ? rangecom->ShownCount() : 0; }

void BattleCenterFrame::AddDmgHud(const std::shared_ptr<ui::GObject>& hud) {
  if (hudlayer) hudlayer->AddChild(hud);
}

void BattleCenterFrame::AddAttrHud(const std::shared_ptr<ui::GObject>& hud) {
  if (hudlayer) hudlayer->AddChild(hud);
}

void BattleCenterFrame::PlaySkillNameOnGrid(int gridIndex, const std::string& name) {
  if (!effectlayer || gridIndex < 0 || gridIndex >= MapConst::GridCount) return;
  Vector2 p = MapConst::IndexToMapPos(gridIndex);
  if (EffectItem* fx = EffectPool::Get()) fx->PlayText(*effectlayer, p.x, p.y, name);
}

// A view that could not be created is not listed, so loops over monList need no null check on the
// view itself.
void BattleCenterFrame::AddMonsterView(const WorldPtr<MonsterData>& mon) {
  if (auto* view = Create<MonsterGrid>("MapGrid", "MonsterGrid", unitlayer)) {
    view->SetData(mon);
    monList.push_back(view);
  }
}

void BattleCenterFrame::AddElementView(const WorldPtr<ElementData>& ele) {
  if (auto* view = Create<ElementGrid>("MapGrid", "ElementGrid", unitlayer)) {
    view->SetData(ele);
    eleList.push_back(view);
  }
}

template <class T>
void BattleCenterFrame::RemoveView(std::vector<T*>& views, const BaseUnitData* unit) {
  // The unit is looked up by Uid across both lists, then compared with this list's views. If the
  // lookup answers with a view from the other list, nothing is removed.
  auto it = std::find_if(views.begin(), views.end(), [&](T* v) { return GetUnitUIByData(*unit) == v; });
  if (it == views.end()) return;
  T* view = *it;
  // Taken off the list while the pointer is still good, since RemoveChild below may end the view.
  views.erase(it);
  // A death's flash outlives the view it was played on.
  if (effectlayer) EffectPool::Rehome(*view, *effectlayer);
  if (view->Parent()) view->Parent()->RemoveChild(view, true);
}

// The cells are refreshed before the units on them, and the guide comes last because it picks a
// monster by the visibility CheckShow has just updated.
void BattleCenterFrame::OnGridOpen(const GEvent&) {
  for (int i = 0; i < MapConst::GridCount; ++i)
    if (MapGrid* cell = GetGridByIndex(i)) cell->SetData(i);
  for (auto* v : monList) v->CheckShow();
  for (auto* v : eleList) v->CheckShow();
  offerUnitGuide();
}

// Points up at the middle of the first revealed monster: the hint speaks of
// monsters, so an element does not take it.
void BattleCenterFrame::offerUnitGuide() {
  // The list is in the order of adding, so the visible monster added earliest gets the hint, and
  // only that one.
  for (auto* v : monList)
    if (v->Visible()) return GuideItem::Offer(kGuideUnit, 1, *v, v->Width() * 0.5f, v->Height() * 0.5f);
}

// Markers are reused between calls. Each is first set to -1, then as many as there are locks get a
// cell: with three markers and two locks, the third stays at -1.
void BattleCenterFrame::OnGridLock(const GEvent&) {
  for (auto* marker : lockList) marker->SetData(-1);
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return;
  for (size_t i = 0; i < bdata->LockList.size(); ++i) {
    // The index passes the end of the list by one at most, so a single new marker per step is
    // enough. With one marker and three locks, step 0 reuses it and steps 1 and 2 each add one.
    if (i == lockList.size()) {
      auto* marker = Create<LockGrid>("MapGrid", "LockGrid", hudlayer);
      if (!marker) return;
      lockList.push_back(marker);
    }
    lockList[i]->SetData(bdata->LockList[i]);
  }
}

void BattleCenterFrame::OnAddEle(const GEvent& e) {
  if (auto* ele = e.Param<WorldPtr<ElementData>>()) AddElementView(*ele);
}

void BattleCenterFrame::OnAddMon(const GEvent& e) {
  if (auto* mon = e.Param<WorldPtr<MonsterData>>()) AddMonsterView(*mon);
}

void BattleCenterFrame::OnEleUsed(const GEvent& e) {
  auto* ele = e.Param<WorldPtr<ElementData>>();
  if (ele && *ele) ShowUsed(**ele);
}

// The element's template decides: hidetype 1 removes the view, 2 greys it and leaves it on the
// board, and other values change nothing. Init uses this too, so a used element looks the same
// after a resume as after the event.
void BattleCenterFrame::ShowUsed(const ElementData& ele) {
  const ElementTemp* t = ele.Temp();
  if (!t) return;
  if (t->hidetype == 1) return RemoveView(eleList, &ele);
  if (t->hidetype != 2) return;
  if (auto* view = GetUnitUIByData(ele)) view->SetGrayed(true);
}

void BattleCenterFrame::OnDelMon(const GEvent& e) {
  if (auto* mon = e.Param<WorldPtr<MonsterData>>()) RemoveView(monList, mon->get());
}

void BattleCenterFrame::OnEleDel(const GEvent& e) {
  if (auto* ele = e.Param<WorldPtr<ElementData>>()) RemoveView(eleList, ele->get());
}

void BattleCenterFrame::OnMonAct(const GEvent&) {
  for (auto* v : monList) v->UpdateAct();
}

void BattleCenterFrame::OnRound(const GEvent&) {
  // Init calls this directly, so the round may not exist yet; the text then stays as it was until
  // UpdateRound arrives.
  if (!round || !BattleMgr::Exists() || !BattleMgr::Inst().Round) return;
  round->SetText(LangTemp::Format(kRoundWord, BattleMgr::Inst().Round->CurRound));
}

// The event carries a buff's uid, which is compared with the elements' Cache. The loop does not
// stop at the first match, so several elements holding the same uid would each play the effect.
void BattleCenterFrame::OnTickBuff(const GEvent& e) {
  const std::string* buffUid = e.Param<std::string>();
  if (!buffUid) return;
  for (auto* v : eleList)
    if (v->EleData && v->EleData->Cache == *buffUid) v->EquipEffect();
}

}  // namespace pelto
