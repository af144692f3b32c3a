#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelto {

class CardData;
class ElementData;

// The screens that skills, books and elements open. Each call goes to the
// view manager with the named view; the last card choice is also kept here so
// that it can be completed (by the screen, the driver or a test) through the
// same callback the screen calls.
class AbilityViews {
 public:
  using CardList = std::vector<std::shared_ptr<CardData>>;
  using ChoiceCallback = std::function<void(const CardList&)>;

  struct Choice {
    std::string msg;
    CardList cards;
    ChoiceCallback callback;
    int num = 0;  // the most cards that may be picked
  };

  // "CardShow" with a pick of up to num cards; the callback gets the picks.
  static void ShowCardChoice(const std::string& msg, const CardList& list, ChoiceCallback cb, int num);
  // "CardGet" offering card ids.
  static void ShowCardGet(const std::vector<int>& ids);
  static void ShowShop(const std::shared_ptr<ElementData>& ele);
  static void ShowMoneyTip(const std::shared_ptr<ElementData>& ele);
  // The battle screen marks the cells a picked-up card may be played on.
  static void ShowCardRange(const std::vector<int>& cells);
  static void HideCardRange();
  // The floating tip with a word, or with a ready text.
  static void Tip(int langId);
  static void TipText(const std::string& text);
  // The word langId with every "$" replaced by value (plain, no mark-up).
  static std::string Word(int langId, const std::string& value = {});

  // The pending card choice, if any.
  static const Choice* PendingChoice();
  // Completes the pending choice with the cards at these indices of its list;
  // false when none is pending or an index is bad (nothing happens then).
  static bool CompleteChoice(const std::vector<int>& indices);
  // Offers made through ShowCardGet since the last call (driver, tests).
  static std::vector<std::vector<int>> TakeCardOffers();
  static void Reset();
};

}  // namespace pelto
