/*
 * Applies an attribute change on adding and its opposite on removal.
 */
#include "abilities/BuffTick_103.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_103::AddTick(const TickObj& obj) {
  dispatchTick();
  SkillActs::Attr(Owner(), Var(0), Var(1));
}
void BuffTick_103::RemoveTick(const TickObj& obj) {
  // BuffVars must stay unchanged since AddTick, or the two no longer cancel: +3 needs -3.
  SkillActs::Attr(Owner(), Var(0), -Var(1));
}

}  // namespace pelto
