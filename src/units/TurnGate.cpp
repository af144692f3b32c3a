#include "units/TurnGate.h"

#include "platform/GameWorld.h"

namespace pelto {
namespace {
struct GateSlot {
  const TurnGate::Source* source = nullptr;
};
const TurnGate::Source*& Installed() { return WorldLocal<GateSlot>().source; }
}  // namespace

std::string TurnGate::CardPlayRefusal() {
  const Source* s = Installed();
  return s ? s->CardPlayRefusal() : "no battle";
}

bool TurnGate::RoleDead() {
  const Source* s = Installed();
  return s && s->RoleDead();
}

void TurnGate::Install(const Source* source) { Installed() = source; }

void TurnGate::Uninstall(const Source* source) {
  if (Installed() == source) Installed() = nullptr;
}

}  // namespace pelto
