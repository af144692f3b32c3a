/*
 * Looks up the settings row when Inst() holds no current one, then keeps it with the table's
 * generation; a missing row throws before anything is kept.
 */
#include "config/GameTemp.h"

#include "config/ConfigManager.h"
#include "platform/Errors.h"
#include "platform/GameWorld.h"

namespace pelto {

const GameTemp& GameTemp::Find() {
  const ConfigMap<GameTemp>& table = ConfigManager::Registered().GameConfig;
  const GameTemp* t = table.Get(InstId);
  if (!t) throw platform::ContentError("table \"game\": no record with id 1 (the game settings)");
  WorldLocal<Kept>() = {&table, table.Generation(), t};
  return *t;
}

}  // namespace pelto
