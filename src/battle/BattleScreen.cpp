#include "battle/BattleScreen.h"

#include <set>

#include "platform/Log.h"

namespace pelto {
namespace {
BattleScreen* registered = nullptr;
}  // namespace

BattleScreen* BattleScreen::Get() { return registered; }

void BattleScreen::Register(BattleScreen* screen) { registered = screen; }

void BattleScreen::Unregister(BattleScreen* screen) {
  if (registered == screen) registered = nullptr;
}

void BattleScreen::Missing(const std::string& op) {
  static std::set<std::string> logged;
  if (logged.insert(op).second) platform::Log::Info("battle screen missing: " + op);
}

}  // namespace pelto
