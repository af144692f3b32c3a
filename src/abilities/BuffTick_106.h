#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Soul per card: every card counts down; a card of type V0 gives V1 soul.
class BuffTick_106 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};

}  // namespace pelto
