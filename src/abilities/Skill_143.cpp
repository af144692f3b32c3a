/*
 * Hits the target and adds the bleed from the hit's callback, so that the test for death sees the
 * result of the damage.
 */
#include "abilities/Skill_143.h"

#include "abilities/SkillUtils.h"
#include "units/BattleUnitData.h"

namespace pelto {

bool Skill_143::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  target = t;
  int times = Var(1);
  // The weak pointer keeps the callback from prolonging the skill's life; if the skill is gone, no
  // bleed is added.
  std::weak_ptr<SkillData> self = weak_from_this();
  SkillActs::Phys(o, t, Var(0), [self, times](const SkillActs::Unit&) {
    auto skill = std::static_pointer_cast<Skill_143>(self.lock());
    if (skill && skill->target && !skill->target->Attr.IsDead) SkillUtils::AddBloodBuffToMon(skill->target, times);
  });
  return true;
}

}  // namespace pelto
