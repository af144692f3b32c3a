#pragma once
#include <string>

#include "platform/GameWorld.h"

namespace pelto {

// What the player may do in the battle right now. Cards are played only in
// the role's own turn; a dead role takes no input at all until the rebirth
// or death screen has been answered.
//
// The rules below the battle ask here; the current world's battle installs
// the answer while it exists, so they need not reach up to it.
class TurnGate {
 public:
  class Source {
   public:
    virtual ~Source() = default;
    virtual std::string CardPlayRefusal() const = 0;
    virtual bool RoleDead() const = 0;
  };

  // Why a card may not be picked up or played now; empty when it may.
  // Inline, as the next: the timeline and every press ask them.
  static std::string CardPlayRefusal() {
    const Source* s = Installed();
    return s ? s->CardPlayRefusal() : "no battle";
  }
  // True while the battle's role lies dead.
  static bool RoleDead() {
    const Source* s = Installed();
    return s && s->RoleDead();
  }

  // The current world's answer; `Uninstall` only removes the one installed.
  static void Install(const Source* source);
  static void Uninstall(const Source* source);

 private:
  struct Slot {
    const Source* source = nullptr;
  };
  static const Source*& Installed() { return WorldLocal<Slot>().source; }
};

}  // namespace pelto
