/*
 * Spends one time, announces it and adds BuffVars[0] to Def; there is no RemoveTick here, so the
 * armour stays when the buff ends.
 */
#include "abilities/BuffTick_105.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_105::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  dispatchTick();
  SkillActs::Attr(Owner(), AttrConst::Def, Var(0));
}

}  // namespace pelto
