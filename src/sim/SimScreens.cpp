#include "sim/SimScreens.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"

namespace pelto {

int SimScreens::Layer() {
  return BattleMgr::Exists() && BattleMgr::Inst().Bdata ? BattleMgr::Inst().Bdata->BattleLayer : 1;
}

}  // namespace pelto
