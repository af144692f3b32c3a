#pragma once
#include <string>

namespace pelto {

// One change of hit points or armour on its way to a unit's OnHit.
class Damage {
 public:
  Damage() = default;
  Damage(int num, int type, int effect) : Num(num), Type(type), Effect(effect) {}

  int Num = 0;         // negative: a loss; positive: a heal or armour gain
  int Type = 0;        // DmgConst::Type_*
  int Effect = 0;      // DmgConst::Effect_*
  std::string Source;  // Uid of the unit that caused it; empty when none did
};

}  // namespace pelto
