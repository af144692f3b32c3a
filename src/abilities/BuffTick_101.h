#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Healing: heals the carrier by V0 each tick.
class BuffTick_101 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};

}  // namespace pelto
