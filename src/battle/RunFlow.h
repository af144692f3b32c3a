#pragma once

namespace pelto {

// The run from layer to layer, beyond its start and the win of a layer
// (LayerFlow): resuming a saved run, going on to the next layer, the choices
// after a death and the end of the game. The screens' buttons call these.
class RunFlow {
 public:
  static constexpr int kSkipTreasureTip = 36;  // word shown when leaving treasures untaken

  // The main menu's continue: at the saved point of the layer (LayerSnapshot),
  // or, for a save without one, the saved layer and difficulty generated anew.
  // False (logged) when no run is saved.
  static bool ContinueRun();

  // The game menu's save and quit: the profile saved, the battle closed,
  // the main menu (whose continue resumes the run). False (logged) outside a battle.
  static bool SaveAndQuit();

  // The layer-end view's next button: the first press with treasures on offer
  // and none taken only shows a tip; any other press goes on.
  class NextGate {
   public:
    // True when the press should go on to the next layer.
    bool Press(bool treasuresOffered, bool treasureTaken);

   private:
    bool warned = false;
  };

  // Pays the layer's gold reward and enters layer + 1 at the same difficulty
  // on a fresh battle manager. False (logged) outside a battle.
  static bool NextLayer();

  static constexpr int kNoVideoTip = 61;  // word shown when no rebirth ad could be shown

  // The rebirth view's "dead" button: the death stands unless a death tick
  // saves the role.
  static void DeclineReborn();
  // The rebirth ad's reward: the role lives again with full hit points and
  // the battle goes on from where it stopped. False (logged) without a dead role.
  static bool Revive();
  // The rebirth ad ended without its reward: the offer comes back with the
  // tip of word `tipWord`, so the player may try again or give up.
  static void RebornAdClosed(int tipWord = kNoVideoTip);
  // The death view's confirmation: report the run, clear it, the main menu.
  static void ConfirmDead();
  // The end view's confirmation after the last layer: the same.
  static void ConfirmGameEnd();
};

}  // namespace pelto
