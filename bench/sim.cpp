// Whole simulated runs per second on one thread, as pelto-sim plays them:
// the shipped tables, the roles in turn at difficulty 0, run i seeded with
// 1 + i. Target: 12,500 random-bot runs a second per core. The counters
// give runs and layer battles per second, and the frames actually stepped.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/Log.h"
#include "sim/SimBots.h"
#include "sim/SimRunMgr.h"

namespace {
using namespace pelto;

template <class Bot>
void PlayRuns(benchmark::State& state) {
  platform::Log::SetEcho(false);
  SimRunMgr mgr;  // the tables are loaded once per thread, as in pelto-sim
  const std::vector<int> roles = mgr.RoleIds();
  std::uint32_t seed = 1;
  std::int64_t battles = 0, stepped = 0;
  for (auto _ : state) {
    SimRunSetup setup{roles[seed % roles.size()], 0, seed};
    Bot bot = [&] {
      if constexpr (std::is_same_v<Bot, RandomBot>) return RandomBot(seed);
      else return Bot();
    }();
    SimRunData run = mgr.Play(setup, bot);
    battles += run.battles;
    stepped += run.stepped;
    ++seed;
  }
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["battles/s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["stepped/run"] =
      benchmark::Counter(static_cast<double>(stepped) / static_cast<double>(state.iterations()));
}

void BM_RandomRuns(benchmark::State& state) { PlayRuns<RandomBot>(state); }
void BM_GreedyRuns(benchmark::State& state) { PlayRuns<GreedyBot>(state); }

BENCHMARK(BM_RandomRuns)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_GreedyRuns)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
