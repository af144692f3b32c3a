#include "battle/BattleClicker.h"

#include "abilities/AbilityViews.h"
#include "actions/ActionMgr.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleUtil.h"
#include "battle/StepConst.h"
#include "config/TipWords.h"
#include "profile/RunRecord.h"
#include "units/TurnGate.h"

namespace pelto {

bool BattleClicker::CanClick() {
  const BattleMgr* battle = BattleUtil::Mgr();
  if (!battle) return false;
  const BattleMgr& b = *battle;
  return b.Bdata && b.StepIndex() == StepConst::RoleAct && b.ActMgr && !b.ActMgr->playing && !TurnGate::RoleDead();
}

void BattleClicker::ClickGrid(int index) {
  if (!CanClick()) {
    // While the monsters act the cells wait; a tap during the role's own
    // animations is simply early and says nothing.
    if (BattleMgr::Exists() && BattleMgr::Inst().Bdata && BattleMgr::Inst().StepIndex() == StepConst::MonAct)
      AbilityViews::Tip(TipWords::NotYourTurn);
    return;
  }
  RunRecorder::Note(SimMove::Kind::Tap, index);
  // Held: the tap may end the battle (the exit) while the layer works.
  WorldPtr<BattleData> bdata = BattleMgr::Inst().Bdata;
  bdata->UseGrid(index);
}

}  // namespace pelto
