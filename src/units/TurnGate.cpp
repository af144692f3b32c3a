/*
 * Keeps one source per world; a late Uninstall cannot drop its successor.
 */
#include "units/TurnGate.h"

namespace pelto {

void TurnGate::Install(const Source* source) { Installed() = source; }

void TurnGate::Uninstall(const Source* source) {
  if (Installed() == source) Installed() = nullptr;
}

}  // namespace pelto
