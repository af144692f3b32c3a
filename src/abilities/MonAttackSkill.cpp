/*
 * Runs a monster's strike on the role as one fixed sequence, where Before and After are the points
 * a template can vary.
 */
#include "abilities/MonAttackSkill.h"

#include "abilities/AbilityLinks.h"
#include "actions/UnitHitAction.h"
#include "battle/BattleTick.h"
#include "units/DmgUtil.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool MonAttackSkill::TickResult(const WorldPtr<BattleUnitData>&, const TickObj&) {
  auto owner = SkillActs::AsMon(Owner());
  WorldPtr<BattleUnitData> role = AbilityLinks::Role();
  if (!owner || !role) return false;
  auto dmg = DmgUtil::GetAttackDamage(owner, role);
  // Before edits the damage in place, so it must run ahead of the hit.
  Before(*dmg, owner, role);
  UnitHitAction::Create(role, dmg, nullptr);
  BattleTick::Tick(BattleTick::Tick_Attack, owner, dmg);
  After(owner);
  return true;
}

}  // namespace pelto
