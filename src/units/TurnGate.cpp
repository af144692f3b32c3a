#include "units/TurnGate.h"

namespace pelto {

std::string TurnGate::CardPlayRefusal() {
  const Source* s = Installed();
  return s ? s->CardPlayRefusal() : "no battle";
}

void TurnGate::Install(const Source* source) { Installed() = source; }

void TurnGate::Uninstall(const Source* source) {
  if (Installed() == source) Installed() = nullptr;
}

}  // namespace pelto
