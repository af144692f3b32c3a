#include "abilities/AbilityViews.h"

#include <optional>

#include "app/AppMain.h"
#include "battle/BattleScreen.h"
#include "config/LangTemp.h"
#include "platform/Log.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/ViewManager.h"

namespace pelto {

namespace {
std::optional<AbilityViews::Choice> pending;
std::vector<std::vector<int>> offers;

void Show(const std::string& name, std::any data) {
  if (ViewManager* vm = AppMain::Inst().ViewMgr()) vm->ShowView(name, std::move(data));
}
}  // namespace

void AbilityViews::ShowCardChoice(const std::string& msg, const CardList& list, ChoiceCallback cb, int num) {
  // The screen gets a callback that also closes the pending choice, so a pick
  // is confirmed once whichever way it comes.
  Choice choice{msg, list, nullptr, num};
  choice.callback = [cb = std::move(cb)](const CardList& picked) {
    pending.reset();
    if (cb) cb(picked);
  };
  pending = choice;
  Show("CardShow", choice);
}

void AbilityViews::ShowCardGet(const std::vector<int>& ids) {
  offers.push_back(ids);
  Show("CardGet", ids);
}

void AbilityViews::ShowShop(const std::shared_ptr<ElementData>& ele) {
  // The shop screen keeps the wares of the shop it was built for; another
  // shop element gets a fresh one.
  ViewManager* vm = AppMain::Inst().ViewMgr();
  if (vm && vm->HasView("Shop")) {
    const auto* last = std::any_cast<std::shared_ptr<ElementData>>(&vm->ViewData("Shop"));
    if (!last || *last != ele) vm->DisposeView("Shop");
  }
  Show("Shop", ele);
}

void AbilityViews::ShowMoneyTip(const std::shared_ptr<ElementData>& ele) { Show("MoneyTip", ele); }

void AbilityViews::ShowCardRange(const std::vector<int>& cells) {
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
  TipDialog::CreateTipDialog(text);
}

std::string AbilityViews::Word(int langId, const std::string& value) {
  return value.empty() ? LangTemp::Get(langId) : LangTemp::Format(langId, value);
}

const AbilityViews::Choice* AbilityViews::PendingChoice() { return pending ? &*pending : nullptr; }

bool AbilityViews::CompleteChoice(const std::vector<int>& indices) {
  if (!pending) return false;
  CardList picked;
  for (int i : indices) {
    if (i < 0 || i >= static_cast<int>(pending->cards.size())) return false;
    const auto& card = pending->cards[static_cast<size_t>(i)];
    bool again = false;
    for (const auto& p : picked) again = again || p == card;
    if (!again) picked.push_back(card);
  }
  if (static_cast<int>(picked.size()) > pending->num) return false;
  auto cb = pending->callback;
  cb(picked);
  return true;
}

std::vector<std::vector<int>> AbilityViews::TakeCardOffers() {
  auto out = std::move(offers);
  offers.clear();
  return out;
}

void AbilityViews::Reset() {
  pending.reset();
  offers.clear();
}

}  // namespace pelto
