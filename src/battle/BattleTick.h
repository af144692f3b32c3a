#pragma once
#include <memory>

#include "platform/WorldPtr.h"
#include "units/TickConst.h"

namespace pelto {

// The dispatcher of the numbered battle events (the numbers are TickConst's).
class BattleTick : public TickConst {
 public:
  // The role first (also outside a battle), then every monster of the layer by
  // index, re-reading the list's length before each step.
  static void Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj = {});
};

}  // namespace pelto
