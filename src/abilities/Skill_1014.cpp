/*
 * Reacts only to a ticker other than the owner, so ticks the owner raises itself, or that have no
 * ticker, do nothing. A MaxAct already at its floor does not stop the other effects.
 */
#include "abilities/Skill_1014.h"

#include "abilities/SkillUtils.h"
#include "actions/UnitChangeAttrAction.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_1014::Act(const SkillActs::Mon& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  if (!ticker || ticker == o) return false;
  SkillActs::TrueBare(o, o, Var(0));
  UnitChangeAttrAction::Create(o, AttrConst::Atk, -Var(1), true);
  SkillUtils::ChangeMaxAct(o, -Var(2), Var(3));
  return true;
}

}  // namespace pelto
