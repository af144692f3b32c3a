/*
 * Creates one NoneAction per tick and uses neither the ticker nor the tick object.
 */
#include "abilities/Skill_121.h"

#include "actions/NoneAction.h"

namespace pelto {

bool Skill_121::TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  NoneAction::Create();
  return true;
}

}  // namespace pelto
