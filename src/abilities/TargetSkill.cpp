#include "abilities/TargetSkill.h"

namespace pelto {

bool TargetSkill::TickResult(const std::shared_ptr<BattleUnitData>&, const TickObj& obj) {
  auto owner = Owner();
  auto target = SkillActs::Target(obj);
  if (!owner || !target) return false;
  return OnTarget(owner, target);
}

bool TargetMonSkill::TickResult(const std::shared_ptr<BattleUnitData>&, const TickObj& obj) {
  auto owner = Owner();
  auto target = SkillActs::TargetMon(obj);
  if (!owner || !target) return false;
  return OnTarget(owner, target);
}

}  // namespace pelto
