// Driver commands of the abilities: confirming a card choice and striking
// the kill skill, as their dialogs do.
#include "Driver.h"

#include "battle/ScreenRecorder.h"
#include "items/RoleExData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/CardShowPanel.h"
#include "units/RoleData.h"

namespace pelto::headless {
namespace {

std::string Misfit(size_t picks, int num, size_t cards) {
  return "choose: " + std::to_string(picks) + " picks do not fit a choice of up to " + std::to_string(num) + " among " +
         std::to_string(cards) + " cards";
}

// `choose [IDX ...]`: confirms the pending card choice with the cards at
// these positions of its list (none: confirm with nothing picked): on the
// card-show screen by tapping them and OK, or in the recorder of the views
// without a panel.
void Choose(Driver&, const Args& a) {
  std::vector<int> picks;
  for (size_t i = 1; i < a.size(); ++i) picks.push_back(Driver::Int(a, i, "card position"));
  if (CardShowPanel* panel = Driver::CardPicker()) {
    auto keep = panel->Self();
    if (!panel->PickAndConfirm(picks))
      throw CommandError(Misfit(picks.size(), panel->ShowNum(), panel->Cards().size()));
    return;
  }
  ScreenRecorder* screens = Driver::Recorder();
  const CardChoice* c = screens ? screens->PendingChoice() : nullptr;
  if (!c) throw CommandError("choose: no card choice is waiting");
  if (!screens->CompleteChoice(picks)) throw CommandError(Misfit(picks.size(), c->num, c->cards.size()));
}

// `strike`: the kill-skill dialog's strike button, enabled only with a full
// soul gauge and no kill skill active.
void Strike(Driver&, const Args&) {
  RoleData* role = GameData::Player() ? GameData::Player()->Role.get() : nullptr;
  RoleExData* ex = role ? role->Exdata.get() : nullptr;
  if (!ex) throw CommandError("strike: no run in progress");
  if (ex->KillSkill) throw CommandError("strike: a kill skill is already active");
  if (ex->Soul() < ex->SoulMax())
    throw CommandError("strike: the soul gauge is not full (" + std::to_string(ex->Soul()) + "/" +
                       std::to_string(ex->SoulMax()) + ")");
  ex->StrikeKillSkill();
}

Registrar reg([](Registry& r) {
  r.AddCommand("choose", {Choose, true});
  r.AddCommand("strike", {Strike, true});
});

}  // namespace
}  // namespace pelto::headless
