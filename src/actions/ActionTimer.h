#pragma once
#include <functional>

namespace pelto {

// The per-frame timer service the action manager hooks on: the UI toolkit's
// timers, which run once per fixed step of the frame clock. Times are frame
// clock seconds.
class ActionTimer {
 public:
  static int AddUpdate(std::function<void()> cb);
  static void Remove(int handle);
  static double Now();
};

}  // namespace pelto
