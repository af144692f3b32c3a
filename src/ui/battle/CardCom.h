#pragma once
#include <memory>
#include <vector>

#include "app/GEventCenter.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"

namespace pelto {

class CardData;
class CardItem;

// The hand: one card view per hand card, fanned out around x = 540.
class CardCom : public ui::GComponent {
 public:
  static constexpr float LayoutTime = 0.2f;

  void OnConstruct() override;
  void Dispose() override;

  void Init();
  // The first-play hint at the middle of the hand's top edge, when it is due.
  void Show();
  void addCard(const WorldPtr<CardData>& card);
  void removeCard(const WorldPtr<CardData>& card);
  void UpdateCards();
  void OnChangeAttr();
  void DropCancle();
  // Picks up a card view for touch `touchId`: it lifts, the drag agent follows.
  void clickCard(CardItem* item, int touchId);

  // The keyboard's pick-up: card `index` is held up (raised, its cells
  // marked, the cell keys shown) until a cell key plays it or it is put
  // back. Picking the held card again puts it back. False when refused.
  bool KeyPick(int index);
  // Plays the key-held card on `cell`; a refused cell keeps it held (the
  // rules' tip says why).
  bool KeyDrop(int cell);
  void KeyPutBack();
  // The hand index of the key-held card, or -1.
  int KeyHeldIndex() const;

  const std::vector<CardItem*>& Cards() const { return cardList; }
  CardItem* CurCardItem() const { return curCardItem; }

  // Slot of card i of n for a card view of width w: x, y and rotation.
  struct Slot {
    int x, y, rotation;
  };
  static Slot Layout(int i, int n, int w);

 private:
  void OnAdd(const GEvent& e);
  void OnRemove(const GEvent& e);

  std::vector<CardItem*> cardList;
  CardItem* curCardItem = nullptr;
  CardItem* keyHeld = nullptr;
  void showKeyHints(bool on);
};

// The drag agent: one card face that follows the finger while a card is held.
class CardDragMgr {
 public:
  static CardDragMgr& Inst();
  // Nothing while the agent is already on screen.
  void StartDrag(const WorldPtr<CardData>& card, int touchId);
  bool Dragging() const;

 private:
  std::shared_ptr<ui::GObject> agent;
};

}  // namespace pelto
