#include "battle/BattleScreen.h"

#include <set>

#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto {
namespace {
// The current world's battle screen, and the calls it missed.
struct ScreenSlot {
  BattleScreen* registered = nullptr;
  std::set<std::string> logged;
};
ScreenSlot& Slot() { return WorldLocal<ScreenSlot>(); }
}  // namespace

BattleScreen* BattleScreen::Get() { return Slot().registered; }

void BattleScreen::Register(BattleScreen* screen) { Slot().registered = screen; }

void BattleScreen::Unregister(BattleScreen* screen) {
  if (Slot().registered == screen) Slot().registered = nullptr;
}

void BattleScreen::Missing(const std::string& op) {
  if (Slot().logged.insert(op).second) platform::Log::Info("battle screen missing: " + op);
}

}  // namespace pelto
