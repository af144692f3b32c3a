/*
 * Filters SDL mouse and finger events into touches in design units, remembering between calls
 * which presses are down. A Move or End comes out only for a press that gave a Begin. Once
 * ReleaseAll has emptied that memory, the rest of a press still held is ignored.
 */
#include "platform/sdl/TouchInput.h"

#include "platform/ui/TouchIds.h"

namespace pelto::platform::sdl {

int TouchInput::FingerId(SDL_FingerID f, bool allocate) {
  auto it = fingers_.find(f);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // With fingers 1 and 2 down, lifting the first and pressing another gives id 1 again.
  int id = ui::SmallestFreeTouchId(fingers_, 1);
  fingers_[f] = id;
  return id;
}

std::vector<int> TouchInput::ReleaseAll() {
  std::vector<int> ids;
  if (mouseDown_) ids.push_back(0);
  for (const auto& entry : fingers_) ids.push_back(entry.second);
  mouseDown_ = false;
  fingers_.clear();
  return ids;
}

std::optional<TouchPoint> TouchInput::Map(const SDL_Event& e, const Letterbox& lb, int windowW, int windowH) {
  TouchPoint t;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // A repeated down, or an up whose down was not taken or was already released, yields no
      // touch.
      if (down == mouseDown_) return std::nullopt;
      mouseDown_ = down;
      t.phase = down ? TouchPoint::Phase::Begin : TouchPoint::Phase::End;
      lb.PointToDesign(static_cast<float>(e.button.x), static_cast<float>(e.button.y), t.x, t.y);
      return t;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
      t.phase = TouchPoint::Phase::Move;
      lb.PointToDesign(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), t.x, t.y);
      return t;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      // Only a finger-down may allocate an id; motion or lifting of an unknown finger gets -1 and
      // is dropped.
      int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return std::nullopt;
      t.id = id;
      t.phase = e.type == SDL_FINGERDOWN ? TouchPoint::Phase::Begin
                : e.type == SDL_FINGERUP ? TouchPoint::Phase::End
                                         : TouchPoint::Phase::Move;
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      // Fractions become window points first: 0.5 across a window 800 wide is 400.
      lb.PointToDesign(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH), t.x, t.y);
      return t;
    }
    default: return std::nullopt;
  }
}

}  // namespace pelto::platform::sdl
