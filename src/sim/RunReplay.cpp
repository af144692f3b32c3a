/*
 * Plays a recorded run again by feeding its presses to the simulator, and reports the score, layer
 * and outcome reached. Refusal should come first, since Play narrows the seed and uses the record
 * without checking it. During play, RecordReplaySource walks the presses and the clock marks side
 * by side, moving the frame clock at a mark before it hands out the press that follows.
 */
#include "sim/RunReplay.h"

#include "platform/FrameClock.h"
#include "sim/SimRunMgr.h"

namespace pelto {
namespace {
using Kind = SimMove::Kind;

bool BattlePress(Kind k) { return k == Kind::Tap || k == Kind::Play || k == Kind::Strike || k == Kind::EndTurn; }

std::chrono::steady_clock::time_point After(double seconds) {
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}
}  // namespace

RecordReplaySource::RecordReplaySource(const RunRecord& record, const ReplayLimits& limits)
    : ChoiceSource(true), record_(record), limits_(limits), deadline_(After(limits.seconds)) {}

SimMove RecordReplaySource::Choose(const SimAsk&) {
  // Marks past the end of the presses (a save with no press after it) have nothing to time.
  while (nextClock_ < record_.clocks.size() && record_.clocks[nextClock_].at <= next_) {
    platform::FrameClock::Inst().JumpTo(record_.clocks[nextClock_].frame);
    ++nextClock_;
  }
  // The index is not checked here, so a call needs a press still left in the record.
  return record_.moves[next_++];
}

std::int64_t RecordReplaySource::dueFrame() const {
  if (!HasMore()) return -1;
  // The press after a continue waits for the point the save was taken at.
  if (nextClock_ < record_.clocks.size() && record_.clocks[nextClock_].at <= next_) return -1;
  // Only battle presses carry a frame to be held to; for the other kinds the answer is -1, as it
  // is when no press is left.
  const SimMove& m = record_.moves[next_];
  return BattlePress(m.kind) ? m.frame : -1;
}

bool RecordReplaySource::expired() const {
  return platform::FrameClock::Inst().FrameCount() > limits_.maxFrames || std::chrono::steady_clock::now() > deadline_;
}

std::string RunReplay::Refusal(const RunRecord& record, const std::string& tables, const ReplayLimits& limits) {
  // The seed must fit the 32 bits Play casts it to: 4294967296 would turn into 0 and start a
  // different run.
  if (record.seed < 0 || record.seed > 0xFFFFFFFFll) return "the run has no seed it can be played again from";
  if (record.tables != tables) return "the run was played on other tables (" + record.tables + ")";
  if (record.moves.size() > limits.maxMoves)
    return "too long: " + std::to_string(record.moves.size()) + " presses, at most " + std::to_string(limits.maxMoves);
  if (record.start < 0 || record.start > limits.maxFrames) return "the run starts on an impossible frame";
  std::int64_t last = record.start;
  std::size_t clock = 0;
  // Frames may not fall from one press to the next, except across a clock mark, which resets the
  // lower bound. With press 0 at frame 100 and a mark before press 1 at frame 40, press 1 may be
  // at 50 but not at 30.
  for (std::size_t i = 0; i < record.moves.size(); ++i) {
    while (clock < record.clocks.size() && record.clocks[clock].at <= i) last = record.clocks[clock++].frame;
    const std::int64_t f = record.moves[i].frame;
    if (f < last || f > limits.maxFrames) return "press " + std::to_string(i) + " is out of frame order";
    last = f;
  }
  // Both walks over the marks go forward once, so a mark for press 2 stored behind one for press 5
  // would be applied too late.
  for (std::size_t i = 1; i < record.clocks.size(); ++i)
    if (record.clocks[i].at < record.clocks[i - 1].at) return "the clocks are out of order";
  return {};
}

ReplayResult RunReplay::Play(SimRunMgr& sim, const RunRecord& record, const ReplayLimits& limits) {
  SimRunSetup setup;
  setup.role = record.role;
  setup.level = record.level;
  setup.seed = static_cast<std::uint32_t>(record.seed);
  setup.bonus = record.bonus;
  setup.lvup = record.lvup;
  setup.start = record.start;
  // The time limit starts counting when the source is built, so it is made just before the run.
  RecordReplaySource source(record, limits);
  SimRunData run = sim.Play(setup, source);
  ReplayResult r;
  r.role = record.role;
  r.score = run.score;
  r.layer = run.layer;
  r.won = run.won;
  r.ended = !run.stuck;
  if (run.stuck) r.why = source.Expired() ? "cut off at its limit" : "stopped before its end";
  return r;
}

}  // namespace pelto
