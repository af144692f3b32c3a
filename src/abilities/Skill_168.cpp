/*
 * Heals its owner in answer to an element in the tick's payload.
 */
#include "abilities/Skill_168.h"

#include "config/ElementTemp.h"
#include "items/ElementData.h"
#include "units/MonsterData.h"

namespace pelto {

bool Skill_168::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto ele = SkillActs::Element(obj);
  const ElementTemp* et = ele ? ele->Temp() : nullptr;
  // The config row must exist before its subtype is read; -1 skips the subtype comparison.
  if (!et || (Var(0) != -1 && et->subtype != Var(0))) return false;
  SkillActs::Heal(o, o, Var(1));
  return true;
}

}  // namespace pelto
