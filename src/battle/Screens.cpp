#include "battle/Screens.h"

#include "platform/GameWorld.h"

namespace pelto {
namespace {
// The current world's screens.
struct ScreensSlot {
  Screens* registered = nullptr;
};
Screens*& Registered() { return WorldLocal<ScreensSlot>().registered; }
}  // namespace

Screens* Screens::Get() { return Registered(); }

void Screens::Register(Screens* screens) { Registered() = screens; }

void Screens::Unregister(Screens* screens) {
  if (Registered() == screens) Registered() = nullptr;
}

void Screens::Request(const ScreenRequest& request) {
  if (Screens* s = Registered()) s->Show(request);
}

}  // namespace pelto
