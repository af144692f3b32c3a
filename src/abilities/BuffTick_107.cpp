/*
 * Spends a time, then strikes random revealed monsters on a matching card: with vars {1, 2, 6}, a
 * type 1 card picks 2 monsters and passes -6, as damage is negative.
 */
#include "abilities/BuffTick_107.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_107::Tick(int type, const TickObj& obj) {
  BuffData::Tick(type, obj);
  if (SkillActs::CardType(obj) != Var(0)) return;
  auto list = SkillUtils::RandomPick(SkillUtils::GetShowMonsters(), Var(1));
  SkillActs::AllHit(list, DmgUtil::GetDmg(Owner(), -Var(2), DmgConst::Type_phy, DmgConst::Effect_Normal, false));
  dispatchTick();
}

}  // namespace pelto
