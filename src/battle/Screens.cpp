#include "battle/Screens.h"

namespace pelto {
namespace {
Screens* registered = nullptr;
}  // namespace

Screens* Screens::Get() { return registered; }

void Screens::Register(Screens* screens) { registered = screens; }

void Screens::Unregister(Screens* screens) {
  if (registered == screens) registered = nullptr;
}

void Screens::Request(const ScreenRequest& request) {
  if (registered) registered->Show(request);
}

}  // namespace pelto
