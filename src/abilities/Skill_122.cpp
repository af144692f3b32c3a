/*
 * Has the same effect as Skill_121: each tick creates one NoneAction and succeeds.
 */
#include "abilities/Skill_122.h"

#include "actions/NoneAction.h"

namespace pelto {

bool Skill_122::TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  NoneAction::Create();
  return true;
}

}  // namespace pelto
