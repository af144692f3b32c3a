/*
 * Resolves owner and target from a tick and passes them to OnTarget, so overrides may use both
 * without null checks.
 */
#include "abilities/TargetSkill.h"

namespace pelto {

bool TargetSkill::TickResult(const WorldPtr<BattleUnitData>&, const TickObj& obj) {
  auto owner = Owner();
  auto target = SkillActs::Target(obj);
  if (!owner || !target) return false;
  return OnTarget(owner, target);
}

bool TargetMonSkill::TickResult(const WorldPtr<BattleUnitData>&, const TickObj& obj) {
  auto owner = Owner();
  // A unit that is not a monster ends here as null.
  auto target = SkillActs::TargetMon(obj);
  if (!owner || !target) return false;
  return OnTarget(owner, target);
}

}  // namespace pelto
