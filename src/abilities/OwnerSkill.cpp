/*
 * Checks the owner first, then lets the counting classes filter the tick further before OnDue;
 * false means the skill did not act.
 */
#include "abilities/OwnerSkill.h"

namespace pelto {

bool OwnerSkill::TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto owner = Owner();
  if (!owner) return false;
  return Act(owner, ticker, obj);
}

bool CountSkill::Act(const SkillActs::Unit& owner, const WorldPtr<BattleUnitData>&, const TickObj&) {
  if (!CountDue(Var(0))) return false;
  OnDue(owner);
  return true;
}

bool CardCountSkill::Act(const SkillActs::Unit& owner, const WorldPtr<BattleUnitData>&, const TickObj& obj) {
  int type = SkillActs::CardType(obj);
  // A tick without a card gives -1, which must not pass as the -1 wildcard of P1.
  if (type < 0) return false;
  if (Var(1) != -1 && type != Var(1)) return false;
  // Asked last, so cards of another type do not advance the count.
  if (!CountDue(Var(0))) return false;
  OnDue(owner);
  return true;
}

bool MonOwnerSkill::TickResult(const WorldPtr<BattleUnitData>& ticker, const TickObj& obj) {
  auto owner = SkillActs::AsMon(Owner());
  if (!owner) return false;
  return Act(owner, ticker, obj);
}

}  // namespace pelto
