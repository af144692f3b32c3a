#pragma once
#include "abilities/BuffData.h"

namespace pelto {

// Attribute change: attribute V0 changes by V1 while the buff lasts.
class BuffTick_103 : public BuffData {
 public:
  void AddTick(const TickObj& obj) override;
  void RemoveTick(const TickObj& obj) override;
};

}  // namespace pelto
