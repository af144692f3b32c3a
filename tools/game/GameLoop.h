#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Assets.h"

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/sdl/WindowInput.h"

namespace pelto {

// How long the parts of one frame took, in microseconds.
struct FrameTimes {
  std::int64_t updateUs = 0, drawUs = 0, presentUs = 0;
  std::int64_t TotalUs() const { return updateUs + drawUs + presentUs; }
};

// The window and its frame: input to the UI root, fixed 1/60 s game steps,
// the UI tree drawn and presented.
class GameLoop {
 public:
  // `keepPlace`: the window opens where it was last closed, and its place is kept.
  explicit GameLoop(bool keepPlace);
  ~GameLoop();

  // The player's loop: as many game frames as real time calls for (at most
  // a few per drawn frame), until the window is closed.
  void Run();
  // One drawn frame, `advance` moving game time; false when the player closed the
  // window. `began`: when the frame's work began, if before this call (the
  // time demo's commands run between calls); its deadlines count from there.
  bool Frame(const std::function<void()>& advance, FrameTimes& times,
             std::optional<std::chrono::steady_clock::time_point> began = std::nullopt);
  // Waits out the rest of a 1/60 s frame begun at `frameStart` (a counter
  // value) when presenting does not wait for the display.
  void Pace(std::uint64_t frameStart) const;

  // Frames draw the pictures decoded by kPictureWait after their start and
  // make new text and picture textures until kMakeUntil, the rest on later
  // frames; textures of pictures decoded ahead are made while time is left.
  // Pictures are decoded ahead of their screens on these.
  static constexpr int kLoaderThreads = 2;
  static constexpr std::chrono::microseconds kPictureWait{4000}, kMakeUntil{7000};

  platform::sdl::GameWindow& Window() { return window_; }
  platform::sdl::Painter& Canvas() { return painter_; }
  platform::sdl::WindowInput& Input() { return input_; }

 private:
  bool PollEvents();
  void ScaleAhead();
  void WarmTextures(std::chrono::steady_clock::time_point frameStart);
  std::deque<std::weak_ptr<platform::Asset>> toWarm_;
  platform::sdl::GameWindow window_;
  platform::sdl::FontLibrary fonts_;
  platform::sdl::Painter painter_;
  platform::sdl::TreeDrawer drawer_;
  platform::sdl::WindowInput input_;
  bool keepPlace_;
};

}  // namespace pelto
