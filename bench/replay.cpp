// Playing a recorded run again, as pelto-rankd does to verify it: whole
// greedy-bot runs are recorded once, then replayed one after another on one
// thread (runs verified per second per core), with the packed size of each
// recording as sent to the server.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "sim/RunReplay.h"
#include "sim/SimBots.h"
#include "sim/SimRunMgr.h"

namespace pelto {
namespace {

struct Recorded {
  RunRecord record;
  int score = 0;
  int layer = 0;
};

std::vector<Recorded> RecordRuns(SimRunMgr& sim, int runs) {
  std::vector<Recorded> out;
  for (int i = 0; i < runs; ++i) {
    SimRunSetup setup{1 + i % 4, i % 3, static_cast<std::uint32_t>(100 + i)};
    auto bot = MakeBot("greedy", setup.seed);
    RecordingSource rec(*bot);
    SimRunData run = sim.Play(setup, rec);
    Recorded r;
    r.record.player = "bench";
    r.record.tables = sim.TablesHash();
    r.record.seed = setup.seed;
    r.record.role = setup.role;
    r.record.level = setup.level;
    r.record.moves = rec.Moves();
    r.score = run.score;
    r.layer = run.layer;
    out.push_back(std::move(r));
  }
  return out;
}

void BM_ReplayWholeRun(benchmark::State& state) {
  platform::Log::SetEcho(false);
  SimRunMgr sim;
  auto runs = RecordRuns(sim, 24);
  ReplayLimits limits;
  size_t i = 0, packed = 0, presses = 0, matched = 0, played = 0;
  for (auto _ : state) {
    const Recorded& r = runs[i++ % runs.size()];
    ReplayResult got = RunReplay::Play(sim, r.record, limits);
    matched += got.ended && got.score == r.score && got.layer == r.layer;
    ++played;
    benchmark::DoNotOptimize(got);
  }
  for (auto& r : runs) {
    packed += r.record.Pack().size();
    presses += r.record.moves.size();
  }
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
  state.counters["matched"] = static_cast<double>(matched) / static_cast<double>(played);
  state.counters["packed_bytes"] = static_cast<double>(packed) / runs.size();
  state.counters["presses"] = static_cast<double>(presses) / runs.size();
}
BENCHMARK(BM_ReplayWholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelto
