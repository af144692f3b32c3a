#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "profile/RunRecord.h"
#include "sim/SimMove.h"

namespace pelto {

class SimRunMgr;

// What a replay may spend before it is cut off.
struct ReplayLimits {
  std::size_t maxMoves = 20000;
  std::int64_t maxFrames = 30'000'000;  // about 139 hours of play
  double seconds = 10;
};

// How a recording played again ended.
struct ReplayResult {
  bool ended = false;  // the run reached its death or its end, as a run does
  bool won = false;
  int score = 0;
  int layer = 0;
  int role = 0;
  std::string why;  // when it did not end: why it stopped
};

// A recording's presses, each at its frame: a battle press when its frame
// comes (the battle may still be playing), a screen's press when asked;
// where the recorded run went on in another process its clock is taken over.
class RecordReplaySource : public ChoiceSource {
 public:
  RecordReplaySource(const RunRecord& record, const ReplayLimits& limits);

  SimMove Choose(const SimAsk& ask) override;
  bool HasMore() const override { return next_ < record_.moves.size(); }

 private:
  std::int64_t dueFrame() const override;
  bool expired() const override;

  const RunRecord& record_;
  ReplayLimits limits_;
  std::chrono::steady_clock::time_point deadline_;
  std::size_t next_ = 0;
  std::size_t nextClock_ = 0;
};

class RunReplay {
 public:
  // Why the recording cannot be played at all ("" when it can): no seed,
  // other tables than `tables`, too many presses, frames out of order.
  static std::string Refusal(const RunRecord& record, const std::string& tables, const ReplayLimits& limits);
  // Plays the recording on `sim` (the caller's thread's) within the limits.
  static ReplayResult Play(SimRunMgr& sim, const RunRecord& record, const ReplayLimits& limits);
};

}  // namespace pelto
