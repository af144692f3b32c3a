/*
 * Deals damage by whether the target already bleeds, leaving a new bleed to the hit's callback.
 */
#include "abilities/Skill_182.h"

#include "abilities/BuffConst.h"
#include "abilities/BuffData.h"
#include "abilities/SkillUtils.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_182::OnTarget(const SkillActs::Unit& o, const SkillActs::Mon& t) {
  target = t;
  if (auto bleed = t->GetBuffById(BuffConst::Blood)) {
    SkillActs::Phys(o, t, Var(0) + bleed->Times() * Var(1));
    return true;
  }
  int times = Var(2);
  // Held weakly, so the callback does not keep the skill alive; once the skill is gone, lock()
  // yields null and no bleed is added.
  std::weak_ptr<SkillData> self = weak_from_this();
  SkillActs::Phys(o, t, Var(0), [self, times](const SkillActs::Unit&) {
    auto skill = std::static_pointer_cast<Skill_182>(self.lock());
    if (skill && skill->target && !skill->target->Attr.IsDead) SkillUtils::AddBloodBuffToMon(skill->target, times);
  });
  return true;
}

}  // namespace pelto
