#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Strike per card: every card counts down; a card of type V0 hits V1 random revealed monsters for V2.
class BuffTick_107 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};

}  // namespace pelto
