#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ScreenRequest.h"
#include "platform/WorldPtr.h"

namespace pelto {

// The screens that skills, books and elements open, each as a typed request
// through Screens; the battle screen's card range; tips and words.
class AbilityViews {
 public:
  using CardList = CardChoice::CardList;
  using ChoiceCallback = std::function<void(const CardList&)>;

  // "CardShow" with a pick of up to num cards; the callback gets the picks.
  static void ShowCardChoice(const std::string& msg, const CardList& list, ChoiceCallback cb, int num);
  // "CardGet" offering card ids.
  static void ShowCardGet(const std::vector<int>& ids);
  static void ShowShop(const WorldPtr<ElementData>& ele);
  static void ShowMoneyTip(const WorldPtr<ElementData>& ele);
  // The battle screen marks the cells a picked-up card may be played on.
  static void ShowCardRange(const std::vector<int>& cells);
  static void HideCardRange();
  // The floating tip with a word, or with a ready text.
  static void Tip(int langId);
  static void TipText(const std::string& text);
  // The word langId with every "$" replaced by value (plain, no mark-up).
  static std::string Word(int langId, const std::string& value = {});
};

}  // namespace pelto
