#pragma once

namespace pelto {

// The least of the run flow the battle needs: starting a run at layer 1 as the
// role selection does, and the win of a layer (the battle-end step).
class LayerFlow {
 public:
  // PlayerInfo.CreateRole, then layer 1 at that difficulty. Throws
  // platform::ContentError when layer 1 cannot be generated.
  static void StartRun(int roleId, int level, bool bonus);
  // Discards the hand; the game end after the last layer, otherwise a
  // rebirth every tenth layer and the layer-end offer of cards and treasures.
  static void Win();
};

}  // namespace pelto
