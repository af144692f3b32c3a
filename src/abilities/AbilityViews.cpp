/*
 * Passes on what abilities want shown. Choices, shops and tips become typed requests handed to
 * Screens, while the card range is set directly on the live BattleScreen. The requests return
 * nothing to the caller; a card choice reports its picks through the callback it carries.
 */
#include "abilities/AbilityViews.h"

#include "battle/BattleScreen.h"
#include "battle/Screens.h"
#include "config/LangTemp.h"
#include "platform/Log.h"

namespace pelto {

void AbilityViews::ShowCardChoice(const std::string& msg, const CardList& list, ChoiceCallback cb, int num) {
  Screens::Request(screen::CardShow{CardChoice{msg, list, std::move(cb), num}});
}

void AbilityViews::ShowCardGet(const std::vector<int>& ids) { Screens::Request(screen::CardGet{ids}); }

void AbilityViews::ShowShop(const WorldPtr<ElementData>& ele) { Screens::Request(screen::Shop{ele}); }

void AbilityViews::ShowMoneyTip(const WorldPtr<ElementData>& ele) { Screens::Request(screen::MoneyTip{ele}); }

void AbilityViews::ShowCardRange(const std::vector<int>& cells) {
  // The screen is fetched anew on each call and may be null, which is reported through Missing
  // instead of being dereferenced.
  if (BattleScreen* screen = BattleScreen::Get()) screen->ShowCardRange(cells);
  else BattleScreen::Missing("ShowCardRange");
}

void AbilityViews::HideCardRange() {
  if (BattleScreen* screen = BattleScreen::Get()) screen->HideCardRange();
  else BattleScreen::Missing("HideCardRange");
}

void AbilityViews::Tip(int langId) { TipText(LangTemp::Get(langId)); }

void AbilityViews::TipText(const std::string& text) {
  platform::Log::Info("tip: " + text);
  Screens::Request(screen::Tip{text});
}

std::string AbilityViews::Word(int langId, const std::string& value) {
  // An empty value skips Format, so no "$" replacement is asked for.
  return value.empty() ? LangTemp::Get(langId) : LangTemp::Format(langId, value);
}

}  // namespace pelto
