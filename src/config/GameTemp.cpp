#include "config/GameTemp.h"

#include "config/ConfigManager.h"
#include "platform/Errors.h"
#include "platform/GameWorld.h"

namespace pelto {

namespace {
// The settings row as last found, with the build of the table it lies in:
// it is read for every card drawn and every monster made.
struct KeptRow {
  unsigned generation = 0;
  const GameTemp* row = nullptr;
};
}  // namespace

const GameTemp& GameTemp::Inst() {
  const ConfigMap<GameTemp>& table = ConfigManager::Registered().GameConfig;
  KeptRow& kept = WorldLocal<KeptRow>();
  if (kept.row && kept.generation == table.Generation()) return *kept.row;
  const GameTemp* t = table.Get(InstId);
  if (!t) throw platform::ContentError("table \"game\": no record with id 1 (the game settings)");
  kept = {table.Generation(), t};
  return *t;
}

}  // namespace pelto
