/*
 * Sends healing through the hit path: one record of type Type_RecvHp, built from P1 with the
 * addatk flag set, is shared by the monsters P0 selects.
 */
#include "abilities/Skill_1001.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1001::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto list = Var(0) != 0 ? SkillUtils::GetShowMonsters() : AbilityLinks::Monsters();
  SkillActs::AllHit(list, DmgUtil::GetDmg(o, Var(1), DmgConst::Type_RecvHp, DmgConst::Effect_Normal, true));
  return true;
}

}  // namespace pelto
