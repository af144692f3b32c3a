#pragma once
#include <functional>
#include <vector>

#include "app/GEventCenter.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class CardItem;
class ComponentBinding;
struct ComponentClass;

// "HandBook"/"HandBookItem": one card of the handbook, upgraded or not.
class HandBookItem final : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  // Shows card `id` with the upgraded look when the profile has upgraded it.
  void SetData(int id);

  int CardId = 0;

 private:
  CardItem* card = nullptr;
};

// "HandBook"/"HandBookBuyCom": the upgrade sheet over the handbook, the card
// as it is beside the card upgraded, and the price button. Hidden until a
// card is picked.
class HandBookBuyCom final : public ui::GComponent {
 public:
  static constexpr int kNoMoneyWord = 24;
  static constexpr int kUpgradedWord = 32;

  static const ComponentBinding& Binding();
  void OnConstruct() override;

  // Opens the sheet for card `id`.
  void SetData(int id);
  // Pays the price from the profile's money and upgrades the card (saved at
  // once); too little money keeps the sheet open with a tip.
  void clickMoney();
  void Hide();

  int cardid = 0;
  // Runs after an upgrade (the handbook redraws its list).
  std::function<void()> onUpgraded;

 private:
  void showPrice();

  CardItem* card = nullptr;
  CardItem* ncarditem = nullptr;
  ui::GButton* moneybtn = nullptr;
  ui::GGraph* bg = nullptr;
};

// The handbook ("HandBook"): every card of the card table; a card not yet
// upgraded opens the upgrade sheet, bought with profile money. Built on each
// opening, disposed on close.
class HandBookPanel final : public BasePanel {
 public:
  static constexpr int kAlreadyUpgradedWord = 25;
  static constexpr int kHintWord = 50;

  HandBookPanel();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;

  void OnInit() override;
  void OnShown() override;
  void Dispose() override;
  // Escape closes the sheet when it is open, else the handbook.
  bool OnEscape() override;

  void Refresh();
  void clickCard(ui::GObject* item);
  void clickClose();

  const std::vector<int>& CardIds() const { return cardlist; }

 private:
  void buildList();
  void showMoney(const GEvent& = {});

  ui::GList* cardglist = nullptr;
  ui::GButton* closebtn = nullptr;
  HandBookBuyCom* buycom = nullptr;
  ui::GTextField* moneytext = nullptr;
  ui::GTextField* hinttext = nullptr;

  std::vector<int> cardlist;
};

}  // namespace pelto
