/*
 * Spends one time, then heals the carrier by BuffVars[0]; if the carrier is gone, the time is
 * still spent but TickBuff is not sent.
 */
#include "abilities/BuffTick_101.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_101::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  auto owner = Owner();
  if (!owner) return;
  SkillActs::Heal(owner, owner, Var(0));
  dispatchTick();
}

}  // namespace pelto
