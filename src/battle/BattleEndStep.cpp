/*
 * Hands a won layer to LayerFlow when the step takes effect.
 */
#include "battle/BattleEndStep.h"

#include "battle/LayerFlow.h"

namespace pelto {

void BattleEndStep::EnterTick() { LayerFlow::Win(); }

}  // namespace pelto
