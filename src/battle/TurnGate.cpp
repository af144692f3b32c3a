/*
 * Answers from the battle manager's current state whether input is allowed; Exists() is tested
 * before each use of Inst(), so asking without a battle is harmless.
 */
#include "battle/TurnGate.h"

#include "battle/BattleMgr.h"
#include "battle/StepConst.h"
#include "units/RoleData.h"

namespace pelto {

std::string TurnGate::CardPlayRefusal() {
  if (!BattleMgr::Exists() || !BattleMgr::Inst().Bdata) return "no battle";
  if (RoleDead()) return "the role is dead";
  if (BattleMgr::Inst().StepIndex() != StepConst::RoleAct) return "not the role's turn";
  return {};
}

bool TurnGate::RoleDead() {
  if (!BattleMgr::Exists()) return false;
  const auto& role = BattleMgr::Inst().Role;
  return role && role->Attr.IsDead;
}

}  // namespace pelto
