#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/ScreenRequest.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

class CardData;
class CardItem;
class ComponentBinding;
struct ComponentClass;

// "GetItem"/"CardShowItem": a card of the list, a toggle when picking.
class CardShowItem final : public ui::GButton {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetCard(const WorldPtr<CardData>& c);
  // A card row by id, with or without the upgraded look.
  void SetCardById(int id, bool lvup);

  WorldPtr<CardData> card;

 private:
  CardItem* face = nullptr;
};

// The card list viewer and picker ("CardShow"): a pile shown from the deck
// counters, or a pick of up to `shownum` cards for a skill or a book, whose
// callback gets the picked cards on OK. Disposes itself on OK.
class CardShowPanel : public BasePanel {
 public:
  static constexpr int kViewOnly = 3;
  static constexpr int kPick = 1;
  static constexpr int kDefaultTitleWord = 19;

  CardShowPanel();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;
  void OnInit() override;
  void OnShown() override;

  // The request's CardChoice: a pick when it has a callback, else view only.
  void ShowWithData(const std::any& data);
  void SetData(const std::string& title, const CardChoice::CardList& list);
  void SetData(const std::string& msg, const CardChoice::CardList& list, CardChoice::Callback cb, int type, int num,
               const std::string& t);

  void clickCard(ui::GObject* item);
  void clickOk();
  // Taps the cards at these positions of the list (a repeated position
  // counts once), then OK. False when no pick waits, a position is bad or
  // more cards are named than may be picked; nothing happens then.
  bool PickAndConfirm(const std::vector<int>& positions);
  // The Escape key confirms what is picked, as OK does.
  bool OnEscape() override;

  // A pick waits for OK.
  bool Picking() const { return static_cast<bool>(okCallback); }
  const CardChoice::CardList& Cards() const { return cardDataList; }
  const CardChoice::CardList& Picked() const { return selectList; }
  int ShowNum() const { return shownum; }
  const std::string& Message() const { return message; }

 protected:
  // For a panel built on the same component under another view name; the
  // derived constructor calls CreateUI, so its own OnInit runs.
  explicit CardShowPanel(const char* view);

  ui::GTextField* desctext = nullptr;
  ui::GList* cardglist = nullptr;
  ui::GButton* okbtn = nullptr;
  ui::GTextField* title = nullptr;
  ui::GTextField* counttext = nullptr;

 private:
  void showCount();

  CardChoice::CardList cardDataList;
  CardChoice::CardList selectList;
  CardChoice::Callback okCallback;
  std::string message;
  int showtype = kViewOnly;
  int shownum = 0;
};

// The read-only card list of a leaderboard entry ("CardTempShow"): pairs of
// card id and upgrade flag.
class CardTempShowPanel final : public CardShowPanel {
 public:
  CardTempShowPanel();
  void OnInit() override;
  // A std::vector<int> of pairs.
  void ShowWithData(const std::any& data);
  void SetData(const std::vector<int>& list);

 private:
  std::vector<int> cardlist;
};

}  // namespace pelto
