#include "config/GameTemp.h"

#include "config/ConfigManager.h"
#include "platform/Errors.h"

namespace pelto {

const GameTemp& GameTemp::Inst() {
  const GameTemp* t = ConfigManager::Registered().GameConfig.Get(InstId);
  if (!t) throw platform::ContentError("table \"game\": no record with id 1 (the game settings)");
  return *t;
}

}  // namespace pelto
