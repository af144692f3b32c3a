#pragma once
#include <functional>
#include <string>

#include "platform/ui/Geom.h"

namespace pelto::ui {

class GComponent;
class GObject;

// Simulated input through the real dispatch of GRoot, for tests and the
// headless driver. Clicking a child by path presses at the child's centre,
// so whatever is on top there (a mask, another window) is what gets it.
class InputSim {
 public:
  enum class Phase { Down, Move, Up };
  // Where the simulated touches go: GRoot's dispatch, unless a window routes
  // them through its own input handling (the time demo plays a script that way).
  using Route = std::function<void(Phase, int touchId, Vec2 global)>;
  static void SetRoute(Route route);

  static void TouchDown(Vec2 global, int touchId = 0);
  static void TouchMove(Vec2 global, int touchId = 0);
  static void TouchUp(Vec2 global, int touchId = 0);
  // Down and up at the same point.
  static void Tap(Vec2 global, int touchId = 0);
  // Down at from, moves in `steps` equal moves to `to`, up at `to`.
  static void Drag(Vec2 from, Vec2 to, int steps = 4, int touchId = 0);
  // The global centre of an object.
  static Vec2 CenterOf(const GObject& obj);
  // The object at a "/"-separated path of child names under `from`; a number
  // under a list is the item at that index. Null with the reason in `why`.
  static GObject* Resolve(GComponent& from, const std::string& path, std::string& why);
  // Taps the object at a path (see Resolve) at its centre or, when something
  // lies on top there, at the first uncovered point of a grid over it.
  // Returns "" when the tap reached it (or one of its children), otherwise
  // why not: the path is missing, it is hidden or untouchable, or covered.
  static std::string ClickPath(GComponent& from, const std::string& path);
  // Types into the focused text input; false when none has the focus.
  static bool Type(const std::string& utf8);
};

}  // namespace pelto::ui
