#include "config/GameTemp.h"

#include "config/ConfigManager.h"
#include "platform/Errors.h"
#include "platform/GameWorld.h"

namespace pelto {

namespace {
// The settings row as last found, with its table (the world's managers live
// as long as the world) and the build of the table it lies in: it is read
// for every card drawn and every monster made.
struct KeptRow {
  const ConfigMap<GameTemp>* table = nullptr;
  unsigned generation = 0;
  const GameTemp* row = nullptr;
};
}  // namespace

const GameTemp& GameTemp::Inst() {
  KeptRow& kept = WorldLocal<KeptRow>();
  if (kept.row && kept.generation == kept.table->Generation()) return *kept.row;
  const ConfigMap<GameTemp>& table = ConfigManager::Registered().GameConfig;
  const GameTemp* t = table.Get(InstId);
  if (!t) throw platform::ContentError("table \"game\": no record with id 1 (the game settings)");
  kept = {&table, table.Generation(), t};
  return *t;
}

}  // namespace pelto
