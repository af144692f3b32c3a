#include "battle/BattleClicker.h"

#include "actions/ActionMgr.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/StepConst.h"
#include "units/TurnGate.h"

namespace pelto {

bool BattleClicker::CanClick() {
  if (!BattleMgr::Exists()) return false;
  BattleMgr& b = BattleMgr::Inst();
  return b.Bdata && b.StepIndex() == StepConst::RoleAct && b.ActMgr && !b.ActMgr->playing && !TurnGate::RoleDead();
}

void BattleClicker::ClickGrid(int index) {
  if (!CanClick()) return;
  // Held: the tap may end the battle (the exit) while the layer works.
  std::shared_ptr<BattleData> bdata = BattleMgr::Inst().Bdata;
  bdata->UseGrid(index);
}

}  // namespace pelto
