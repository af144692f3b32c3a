#pragma once
#include <functional>

namespace pelto {

// The per-frame timer service the action manager hooks on. It sits on the
// frame clock until the UI toolkit's timer service takes its place; both fire
// once per fixed frame step.
class ActionTimer {
 public:
  static int AddUpdate(std::function<void()> cb);
  static void Remove(int handle);
  static double Now();
};

}  // namespace pelto
