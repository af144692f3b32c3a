/*
 * Holds one screen per world and logs each operation name that found none a single time.
 */
#include "battle/BattleScreen.h"

#include <set>

#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto {
namespace {
// The current world's calls that found no screen.
struct MissedCalls {
  std::set<std::string> logged;
};
}  // namespace

void BattleScreen::Register(BattleScreen* screen) {
  auto& slot = WorldLocal<BattleScreenSlot>();
  slot.registered = screen;
  slot.showsNothing = screen && screen->ShowsNothing();
}

void BattleScreen::Unregister(BattleScreen* screen) {
  auto& slot = WorldLocal<BattleScreenSlot>();
  // A screen that has been replaced leaves its successor's slot alone.
  if (slot.registered != screen) return;
  slot.registered = nullptr;
  slot.showsNothing = false;
}

void BattleScreen::Missing(const std::string& op) {
  // The insert reports second as true just for a new name, so repeats stay silent.
  if (WorldLocal<MissedCalls>().logged.insert(op).second) platform::Log::Info("battle screen missing: " + op);
}

}  // namespace pelto
