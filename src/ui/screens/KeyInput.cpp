/*
 * Turns a key name into an action on the topmost view or on the hand of the battle screen. Press
 * handles Escape first, then gives up while a text input has the focus, and passes what remains to
 * BattleKey only when the battle view is on top.
 */
#include "ui/screens/KeyInput.h"

#include "app/AppMain.h"
#include "battle/BattleMgr.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"
#include "ui/battle/BattleDownFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/CardCom.h"
#include "ui/battle/KeyBlock.h"
#include "ui/screens/GameMenuPanel.h"
#include "ui/screens/SetPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {

std::string TopView(ViewManager& views) {
  std::vector<std::string> shown = views.ShownViews();
  return shown.empty() ? "" : shown.back();
}

// The hand of the battle screen when nothing lies over it.
CardCom* OpenHand(ViewManager& views) {
  if (TopView(views) != ViewName::Battle || !BattleMgr::Exists()) return nullptr;
  BattlePanel* panel = BattlePanel::Current();
  return panel && panel->DownFrame ? panel->DownFrame->Hand() : nullptr;
}

bool Escape(ViewManager& views) {
  // A held card comes before the views, so the first Escape in a battle only puts the card back
  // and a second one can reach the game menu.
  if (CardCom* hand = OpenHand(views); hand && hand->KeyHeldIndex() >= 0) {
    hand->KeyPutBack();
    return true;
  }
  if (views.EscapeTop()) return true;
  std::string top = TopView(views);
  if (top == ViewName::Battle) return GameMenuPanel::Open();
  if (top != ViewName::Main) return false;
  if (auto* set = views.GetView<SetPanel>(ViewName::Set)) set->Show();
  return true;
}

bool BattleKey(CardCom& hand, const std::string& key) {
  if (key == "space" || key == "enter") {
    hand.KeyPutBack();
    BattleMgr::Inst().PressEndRound();
    return true;
  }
  if (key == "backspace") {
    // Read before the card is put back, because the result tells whether there was a card to
    // return.
    bool held = hand.KeyHeldIndex() >= 0;
    hand.KeyPutBack();
    return held;
  }
  int cell = KeyBlock::Cell(key);
  // Cells are tried before digits: with a card held, "2" plays it on a cell, while "5" is no cell
  // and goes on to pick up the card at index 4. A drop that fails returns false without trying a
  // pick.
  if (hand.KeyHeldIndex() >= 0 && cell >= 0) return hand.KeyDrop(cell);
  bool digit = key.size() == 1 && key[0] >= '1' && key[0] <= '9';
  return digit && hand.KeyPick(key[0] - '1');
}

}  // namespace

bool KeyInput::Press(const std::string& key) {
  ViewManager* views = AppMain::Inst().ViewMgr();
  if (!views) return false;
  if (key == "escape") return Escape(*views);
  if (dynamic_cast<ui::GTextInput*>(ui::GRoot::Inst().Focus())) return false;
  CardCom* hand = OpenHand(*views);
  return hand && BattleKey(*hand, key);
}

}  // namespace pelto
