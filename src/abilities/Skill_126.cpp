/*
 * Scans the revealed monsters for the lowest Hp and heals that one from the owner.
 */
#include "abilities/Skill_126.h"

#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_126::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Mon low;
  // The strict comparison keeps the earlier monster on a tie: with Hp 7, 4, 4 the second one is
  // chosen.
  for (const auto& m : SkillUtils::GetShowMonsters())
    if (!low || m->Attr.GetAttr(AttrConst::Hp) < low->Attr.GetAttr(AttrConst::Hp)) low = m;
  // With no revealed monster there is nobody to heal, and the skill fails.
  if (!low) return false;
  SkillActs::Heal(o, low, Var(0));
  return true;
}

}  // namespace pelto
