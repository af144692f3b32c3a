#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Armour per tick: the carrier gains V0 armour.
class BuffTick_105 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};

}  // namespace pelto
