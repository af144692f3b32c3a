#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Toxin: magic damage of the remaining times each tick.
class BuffTick_102 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};

}  // namespace pelto
