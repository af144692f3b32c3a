/*
 * Scales the armour with the magic cards held: P0 3, P1 2 and 4 such cards give 11.
 */
#include "abilities/Skill_146.h"

#include "abilities/SkillConst.h"

namespace pelto {

bool Skill_146::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0) + Var(1) * SkillActs::HandCount(SkillConst::CardType_Magic));
  return true;
}

}  // namespace pelto
