#pragma once
#include <functional>

namespace pelto {

// The game time the action manager runs on: one callback per fixed step of
// the frame clock, times in frame clock seconds. The rules' own hook, so a
// battle plays the same with or without the UI toolkit.
class ActionTimer {
 public:
  // Calls cb once per step, from the step after this one on.
  static int AddUpdate(std::function<void()> cb);
  static void Remove(int handle);
  static double Now();
};

}  // namespace pelto
