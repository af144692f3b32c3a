#pragma once
#include <cstdint>
#include <functional>

#include "platform/FrameClock.h"

namespace pelto {

// The game time the action manager runs on: one callback per fixed step of
// the frame clock, times in frame clock seconds. The rules' own hook, so a
// battle plays the same with or without the UI toolkit.
class ActionTimer {
 public:
  // Calls cb once per step, from the step after this one on. `due` names the
  // first step on which cb may change anything (FrameClock::kNever when none),
  // so the clock may jump over the steps before it; `skipped` is told when it
  // did. `jump` may do both in one call (FrameClock::SelfJump).
  static int AddUpdate(std::function<void()> cb, std::function<std::int64_t()> due,
                       std::function<void(std::int64_t)> skipped = nullptr,
                       platform::FrameClock::SelfJump jump = nullptr);
  static void Remove(int handle);
  static double Now() { return platform::FrameClock::Inst().Time(); }
  static std::int64_t Frame() { return platform::FrameClock::Inst().FrameCount(); }
  // The time Now() reads on step `frame`.
  static double TimeOf(std::int64_t frame) { return platform::FrameClock::TimeOf(frame); }
};

}  // namespace pelto
