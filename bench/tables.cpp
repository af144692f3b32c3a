// Building all eighteen configuration tables from their files, as the first
// use of each does. Target: all eighteen in under 10 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace {

// Times how long it takes to load every configuration table from one folder. The two benchmarks
// share this routine and differ only in the folder they pass, and a missing folder skips the run
// with an error instead of failing. Start-up happens once, outside the timed loop; each pass then
// resets the manager and loads its tables in turn.
void BuildAll(benchmark::State& state, const std::string& configDir) {
  if (!std::filesystem::is_directory(configDir)) {
    state.SkipWithError(("no tables in " + configDir).c_str());
    return;
  }
  pelto::GameWorld world;  // the managers go with it
  pelto::GameWorld::Scope use(world);
  pelto::platform::Log::SetEcho(false);
  pelto::platform::Assets::Inst().SetConfigOverride(configDir);
  pelto::AppMain::Inst().StartUp();
  auto& cfg = *pelto::AppMain::Inst().ConfigMgr();
  for (auto _ : state) {
    cfg.ResetForTests();
    for (pelto::ConfigMapBase* table : cfg.AllTables()) table->Load();
    benchmark::ClobberMemory();
  }
  std::int64_t bytes = 0;
  // Size of one pass, taken from the folder's direct entries. Multiplied by the iterations it
  // gives throughput: 2 MB over 50 passes reports 100 MB.
  for (const auto& f : std::filesystem::directory_iterator(configDir)) bytes += f.file_size();
  state.SetBytesProcessed(bytes * state.iterations());
}

void BM_BuildAllTables_Fixture(benchmark::State& state) {
  BuildAll(state, PELTO_SOURCE_DIR "/tests/fixtures/config-realistic/Config");
}
void BM_BuildAllTables_Shipped(benchmark::State& state) { BuildAll(state, PELTO_SOURCE_DIR "/assets/Config"); }

}  // namespace

BENCHMARK(BM_BuildAllTables_Fixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAllTables_Shipped)->Unit(benchmark::kMillisecond);
