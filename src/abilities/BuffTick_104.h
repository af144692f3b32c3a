#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Bleed: every blow the carrier takes (not magic, not bleed) makes it bleed for the remaining times.
class BuffTick_104 : public BuffData {
 public:
  void Tick(int type, const TickObj& obj) override;
};

}  // namespace pelto
