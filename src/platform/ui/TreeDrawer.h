#pragma once
#include <vector>

#include "platform/ui/Canvas.h"

namespace pelto::ui {
class GObject;
class GComponent;
class GGraph;
class GProgressBar;
class GTextField;
class GTextInput;

// Draws a UI tree (normally GRoot) on a Canvas: every shown object in draw
// order with its transform, alpha and grey state nested under its parents',
// clipped where a component clips its children, list scroll applied, leaves
// outside the clip skipped. The same walk serves every backend.
class TreeDrawer {
 public:
  explicit TreeDrawer(Canvas& canvas) : canvas_(canvas) {}

  // `obj` and what it holds, in the canvas's current state.
  void Draw(GObject& obj);

  // A text drawn larger than its box (one that shrinks never is), in the
  // text's own units; gathered while `overflows` is set.
  struct Overflow {
    GTextField* text;
    float w, h;
  };
  std::vector<Overflow>* overflows = nullptr;

 private:
  void DrawOwn(GObject& obj);
  void DrawChildren(GComponent& comp);
  void DrawGraph(GGraph& g);
  void DrawProgress(GProgressBar& bar);
  void DrawText(GTextField& text);
  void DrawCaret(GTextInput& input, const Rect& drawn);
  Canvas& canvas_;
};

}  // namespace pelto::ui
