#pragma once
#include <cstdint>

namespace pelto {

// The least of the run flow the battle needs: starting a run at layer 1 as the
// role selection does, and the win of a layer (the battle-end step).
class LayerFlow {
 public:
  static constexpr int kNoSeed = -1;
  // PlayerInfo.CreateRole, then layer 1 at that difficulty. A seed (0 to
  // INT32_MAX) reseeds the game's generator first and is kept with the run;
  // kNoSeed plays on from the generator as it stands. Throws
  // platform::ContentError when layer 1 cannot be generated.
  static void StartRun(int roleId, int level, bool bonus, int seed = kNoSeed);
  // A seed for a run started without one: drawn from the game's generator, so
  // a seeded script still replays.
  static int FreshSeed();
  // Discards the hand; the game end after the last layer, otherwise a
  // rebirth every tenth layer and the layer-end offer of cards and treasures.
  static void Win();
};

}  // namespace pelto
