/*
 * Builds a single damage value and hands it to all revealed monsters. GetDmg takes the amount
 * before the type, which is why Var(1) comes ahead of Var(0).
 */
#include "abilities/Skill_127.h"

#include "abilities/SkillUtils.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_127::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::AllHit(SkillUtils::GetShowMonsters(), DmgUtil::GetDmg(o, Var(1), Var(0), DmgConst::Effect_Normal, true));
  return true;
}

}  // namespace pelto
