#pragma once

namespace pelto {

// The root component: its creation hook is the whole start-up sequence.
class GameRoot {
 public:
  // Runs the start-up sequence once per world; later calls do nothing.
  static void OnCreate();
  static bool Started();
};

}  // namespace pelto
