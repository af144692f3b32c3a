#pragma once
#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/sdl/Letterbox.h"

namespace pelto::platform::sdl {

// One touch in design units: the mouse is touch 0, fingers get ids from 1 up
// (the smallest free one, so ids stay small and are reused).
struct TouchPoint {
  enum class Phase { Begin, Move, End };
  Phase phase = Phase::Begin;
  int id = 0;
  float x = 0, y = 0;
};

// Turns SDL mouse and touch events into touches. SDL also synthesises mouse
// events from touches (and touches from the mouse); those copies are dropped
// so every press arrives once. Mouse motion counts only while a button is down.
class TouchInput {
 public:
  // `windowW`/`windowH` are the window's size in points, used for finger
  // events, whose positions SDL gives as fractions of the window.
  std::optional<TouchPoint> Map(const SDL_Event& e, const Letterbox& lb, int windowW, int windowH);
  // Forgets every touch that is down (the window lost the focus, so their
  // ends may never come) and returns their ids for cancelling.
  std::vector<int> ReleaseAll();

 private:
  int FingerId(SDL_FingerID f, bool allocate);
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
};

}  // namespace pelto::platform::sdl
