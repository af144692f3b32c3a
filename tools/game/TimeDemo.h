#pragma once
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameLoop.h"

namespace pelto {

// `pelto --demo SCRIPT --frame-log FILE [driver options]`: the window plays a
// driver script (the commands of pelto-headless) one drawn frame per game
// step, paced at 60 frames a second, with the script's touches going through
// the window's own input handling. Each frame writes a line to FILE:
//
//   start_us 231456                       launch to the first frame presented
//   frame update_us draw_us present_us rss_kb view pictures_kb textures_kb
//   (update counts the script's commands run since the last frame too)
//   1 523 4012 230 120344 Main 12000 12000
//   ...
//   peak_rss_kb 140112                    at the end
//
// `view` is the top shown view; pictures and textures are the decoded
// pictures' and the renderer's picture textures' pixels. scripts/timedemo
// sums the lines up.
class TimeDemo {
 public:
  using Clock = std::chrono::steady_clock;

  // Returns the exit status: the driver's, or 2 for bad arguments.
  static int Main(int argc, char** argv, Clock::time_point launch);

 private:
  TimeDemo(const std::string& logFile, Clock::time_point launch);
  ~TimeDemo();
  void OpenWindow();
  void Frame();
  void RouteTouch(int phase, int touchId, float x, float y);

  std::ofstream log_;
  Clock::time_point launch_;
  std::unique_ptr<GameLoop> loop_;
  std::int64_t frame_ = 0;
  std::uint64_t pacedUntil_ = 0;  // when the last frame's wait ended
  Clock::time_point pacedAt_;
  int statm_ = -1;
};

}  // namespace pelto
