#pragma once
#include <string>

namespace pelto {

// What the player may do in the battle right now. Cards are played only in
// the role's own turn; a dead role takes no input at all until the rebirth
// or death screen has been answered.
class TurnGate {
 public:
  // Why a card may not be picked up or played now; empty when it may.
  static std::string CardPlayRefusal();
  // True while the battle's role lies dead.
  static bool RoleDead();
};

}  // namespace pelto
