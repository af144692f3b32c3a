#pragma once
#include <any>
#include <memory>

#include "platform/WorldPtr.h"
#include "platform/ui/Transition.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class CardData;
class CardItem;
class ComponentBinding;
class TreasureData;
class TreasureGrid;

// The short notice that something joined the run: it plays its "t0" and
// disposes itself. It takes no touches, so the screen under it stays usable.
class AddItemPanel : public BasePanel {
 public:
  void OnInit() override;
  void OnShown() override;
  bool OnEscape() override { return false; }

 protected:
  void Open(const char* view, const ComponentBinding& binding);
  ui::Transition* t0 = nullptr;
};

// "AddCard": a card was added to the deck.
class AddCardPanel final : public AddItemPanel {
 public:
  AddCardPanel();
  static const ComponentBinding& Binding();
  void OnInit() override;
  // The request's WorldPtr<CardData>.
  void ShowWithData(const std::any& data);
  void ShowByData(const WorldPtr<CardData>& card);

 private:
  CardItem* card = nullptr;
};

// "AddTreasure": a treasure was gained.
class AddTreasurePanel final : public AddItemPanel {
 public:
  AddTreasurePanel();
  static const ComponentBinding& Binding();
  void OnInit() override;
  // The request's WorldPtr<TreasureData>.
  void ShowWithData(const std::any& data);
  void ShowByData(const WorldPtr<TreasureData>& t);

 private:
  TreasureGrid* grid = nullptr;
};

}  // namespace pelto
