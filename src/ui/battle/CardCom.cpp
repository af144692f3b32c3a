/*
 * Keeps the row of hand card views in step with the run's hand and handles picking a card up by
 * touch or by key. Hand events add or remove a view, and UpdateCards then sends every view to the
 * slot that Layout computes. A touch hides the view and lets the shared drag agent follow the
 * finger, while a key pick raises the view itself until it is played or put back. The rules in
 * CardFuns hold the picked card, so both ways must cancel it there when the pick is given up.
 */
#include "ui/battle/CardCom.h"

#include <algorithm>
#include <cstdlib>
#include "abilities/AbilityLinks.h"

#include "app/EventNames.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/RoleExData.h"
#include "platform/ui/DragDropManager.h"
#include "platform/ui/GTween.h"
#include "platform/ui/UIPackage.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/CardItem.h"
#include "ui/tips/GuideItem.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
constexpr int kGuideHand = 1;
constexpr int kKeyLift = 110;  // how far a key-held card rises above its slot
constexpr float kKeyScale = 1.15f;

std::vector<WorldPtr<CardData>>* Hand() {
  RoleExData* run = AbilityLinks::Run();
  return run ? &run->HandCardList : nullptr;
}
}  // namespace

void CardCom::OnConstruct() {
  auto& events = EventCenter::Inst();
  events.AddEventListener(EventNames::AddHandCard, GEventCallBack(this, &CardCom::OnAdd));
  events.AddEventListener(EventNames::RemoveHandCard, GEventCallBack(this, &CardCom::OnRemove));
}

void CardCom::Dispose() {
  auto& events = EventCenter::Inst();
  events.RemoveEventListener(EventNames::AddHandCard, GEventCallBack(this, &CardCom::OnAdd));
  events.RemoveEventListener(EventNames::RemoveHandCard, GEventCallBack(this, &CardCom::OnRemove));
  cardList.clear();
  curCardItem = nullptr;
  GComponent::Dispose();
}

void CardCom::Init() {
  // Outside a run there is no hand, and nothing is added.
  if (auto* hand = Hand())
    for (auto& card : *hand) addCard(card);
}

void CardCom::Show() { GuideItem::Offer(kGuideHand, 0, *this, Width() * 0.5f, 0); }

void CardCom::OnAdd(const GEvent& e) {
  if (auto* card = e.Param<WorldPtr<CardData>>()) addCard(*card);
}

void CardCom::OnRemove(const GEvent& e) {
  if (auto* card = e.Param<WorldPtr<CardData>>()) removeCard(*card);
}

void CardCom::addCard(const WorldPtr<CardData>& card) {
  auto obj = ui::UIPackage::CreateObject("Base", "CardItem");
  auto* item = dynamic_cast<CardItem*>(obj.get());
  if (!item) return;
  item->SetPivot(0.5f, 1.f, true);
  AddChild(obj);
  item->onTouchBegin.Add([this, item](ui::EventContext& ctx) { clickCard(item, ctx.touchId); });
  // A new view starts small and off to the right; UpdateCards then tweens it to full size and into
  // its slot.
  item->SetXY(1080, 400);
  item->SetScale(0.2f, 0.2f);
  item->SetData(card);
  cardList.push_back(item);
  UpdateCards();
}

void CardCom::removeCard(const WorldPtr<CardData>& card) {
  auto it = std::find_if(cardList.begin(), cardList.end(), [&](CardItem* c) { return c->Card == card; });
  if (it == cardList.end()) return;
  CardItem* item = *it;
  cardList.erase(it);
  if (curCardItem == item) curCardItem = nullptr;
  // The view is about to go, so neither raw pointer may keep it. The pick is not cancelled in
  // CardFuns here, unlike in KeyPutBack, because the card itself has left the hand.
  if (keyHeld == item) {
    keyHeld = nullptr;
    showKeyHints(false);
  }
  RemoveChild(item, true);
  UpdateCards();
}

CardCom::Slot CardCom::Layout(int i, int n, int w) {
  // The spacing is at most 100 and shrinks as the hand grows, but never below w - 12 * n. For n =
  // 5 and w = 150 it is max(min(100, 120), 90) = 100, so card 0 (c = 2) lands at x 340, y 306,
  // rotation -6 and card 2 at 540, 300, 0.
  int a = std::max(std::min(100, 1080 / (n + 4)), w - 12 * n);
  int b = n / 2;
  if (n % 2 == 1) {
    int c = std::abs(b - i);
    bool left = i <= b;
    return {left ? 540 - a * c : 540 + a * c, 300 + 3 * c, left ? -3 * c : 3 * c};
  }
  bool left = i < b;
  // An even hand has no middle card, so the two inner cards both get c = 0 and sit half a spacing
  // from 540. With n = 4 and a = 100 the cards stand at x 390, 490, 590 and 690.
  int c = std::abs(b - i - (left ? 1 : 0));
  int d = a * c + a / 2;
  return {left ? 540 - d : 540 + d, 300 + 3 * c, left ? -3 * c : 3 * c};
}

void CardCom::UpdateCards() {
  int n = static_cast<int>(cardList.size());
  for (int i = 0; i < n; ++i) {
    CardItem* item = cardList[i];
    // Restores the hand order of the children, which also undoes the raise to index 99 made by a
    // pick.
    SetChildIndex(item, i);
    Slot s = Layout(i, n, static_cast<int>(item->Width()));
    if (item == keyHeld) s = {s.x, s.y - kKeyLift, 0};
    float scale = item == keyHeld ? kKeyScale : 1.f;
    // Tweens still running from an earlier layout would pull against the new ones, so they are
    // killed first.
    for (auto prop : {ui::TweenProp::Scale, ui::TweenProp::XY, ui::TweenProp::Rotation}) ui::GTween::Kill(item, prop);
    item->TweenScale({scale, scale}, LayoutTime);
    item->TweenMove({static_cast<float>(s.x), static_cast<float>(s.y)}, LayoutTime);
    item->TweenRotate(static_cast<float>(s.rotation), LayoutTime);
  }
}

void CardCom::OnChangeAttr() {
  for (CardItem* item : cardList) item->OnChangeAttr();
}

void CardCom::clickCard(CardItem* item, int touchId) {
  if (!item || !item->Card || CardDragMgr::Inst().Dragging()) return;
  if (keyHeld) KeyPutBack();  // the finger takes over from the keys
  // Outside the role's turn the hand stays put (the model says why).
  if (!CardFuns::MayPlay()) return;
  SetChildIndex(item, 99);
  item->SetRotation(0);
  item->SetScale(1.3f, 1.3f);
  // The drag agent shows the card's face meanwhile; DropCancle makes this view visible again.
  item->SetVisible(false);
  curCardItem = item;
  CardDragMgr::Inst().StartDrag(item->Card, touchId);
  CardFuns::ShowCardeRange(item->Card);
}

void CardCom::DropCancle() {
  if (curCardItem) curCardItem->SetVisible(true);
  curCardItem = nullptr;
  CardFuns::CancelCard();
  UpdateCards();
}

bool CardCom::KeyPick(int index) {
  if (index < 0 || index >= static_cast<int>(cardList.size()) || CardDragMgr::Inst().Dragging()) return false;
  CardItem* item = cardList[index];
  // Must be noted before KeyPutBack, which clears keyHeld.
  bool again = item == keyHeld;
  if (keyHeld) KeyPutBack();
  if (again || !item->Card) return again;
  CardFuns::ShowCardeRange(item->Card);  // refused outside the role's turn, with the rules' tip
  // ShowCardeRange gives no answer that is used here, so a refusal shows in curCard not having
  // become this card.
  if (CardFuns::curCard() != item->Card) return false;
  keyHeld = item;
  UpdateCards();
  // Has to follow UpdateCards, which would set the index back to the hand order.
  SetChildIndex(item, 99);  // above its neighbours while raised
  showKeyHints(true);
  return true;
}

bool CardCom::KeyDrop(int cell) {
  if (!keyHeld) return false;
  if (CardFuns::curCard() != keyHeld->Card) {  // the rules dropped the pick meanwhile
    KeyPutBack();
    return false;
  }
  // If the play removes the card from the hand through RemoveHandCard, removeCard has already
  // cleared keyHeld, and the clearing below changes nothing more.
  if (!CardFuns::ClickGrid(cell)) return false;
  keyHeld = nullptr;
  showKeyHints(false);
  UpdateCards();
  return true;
}

void CardCom::KeyPutBack() {
  if (!keyHeld) return;
  // Cleared before UpdateCards, so the card is laid out as an ordinary one and sinks back into its
  // slot.
  keyHeld = nullptr;
  CardFuns::CancelCard();
  showKeyHints(false);
  UpdateCards();
}

int CardCom::KeyHeldIndex() const {
  auto it = std::find(cardList.begin(), cardList.end(), keyHeld);
  return keyHeld && it != cardList.end() ? static_cast<int>(it - cardList.begin()) : -1;
}

void CardCom::showKeyHints(bool on) {
  if (BattlePanel* panel = BattlePanel::Current(); panel && panel->CenterFrame) panel->CenterFrame->ShowKeyHints(on);
}

CardDragMgr& CardDragMgr::Inst() {
  static CardDragMgr inst;
  return inst;
}

// The agent is kept between drags, so its having a parent, not its existence, tells that a drag is
// on.
bool CardDragMgr::Dragging() const { return agent && agent->Parent(); }

void CardDragMgr::StartDrag(const WorldPtr<CardData>& card, int touchId) {
  if (Dragging()) return;
  if (!agent) {
    agent = ui::UIPackage::CreateObject("Base", "CardItem");
    if (!agent) return;
    agent->name = "DragCard";
    agent->SetPivot(0.5f, 1.f, true);
  }
  if (auto* face = dynamic_cast<CardItem*>(agent.get())) face->SetData(card);
  ui::DragDropManager::Inst().StartDrag(agent, std::any(card), touchId);
}

}  // namespace pelto
