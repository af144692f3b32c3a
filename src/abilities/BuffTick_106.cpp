/*
 * Spends a time, then pays soul on a matching card: with vars {2, 5}, type 2 gives 5, while other
 * types send no TickBuff.
 */
#include "abilities/BuffTick_106.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_106::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  if (SkillActs::CardType(obj) != Var(0)) return;
  SkillActs::Soul(Var(1));
  dispatchTick();
}

}  // namespace pelto
