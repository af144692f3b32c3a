#pragma once
#include <map>
#include <memory>

#include "platform/ui/GComponent.h"

namespace pelto::ui {

class GWindow;

// The root of the UI: the screen in design units (portrait, width 1080 by
// default). The window's backend maps its pixels onto this space and feeds
// touches here (the mouse is touch 0); the headless driver and tests do the
// same through InputSim.
//
// Touch dispatch: a touch begins on the topmost object under it; onTouchBegin
// goes to it and then up through its parents (until a listener stops it), and
// that chain keeps the touch: it gets onTouchMove and onTouchEnd for it. A
// touch that ends over the object it began on (or a child of it), without a
// drag, is a click: onClick goes to that object and then up its parents.
class GRoot : public GComponent {
 public:
  static GRoot& Inst();

  void SetScreenSize(float w, float h);

  // Adds on top of everything shown (keeping sorting orders).
  void ShowWindow(GWindow* w);
  void HideWindow(GWindow* w);
  void HideWindowImmediately(GWindow* w);

  // --- input ---
  void TouchBegin(int touchId, Vec2 global);
  void TouchMove(int touchId, Vec2 global);
  void TouchEnd(int touchId, Vec2 global);
  void CancelTouch(int touchId);
  bool IsTouchDown(int touchId) const;
  Vec2 TouchPosition(int touchId) const;
  // The object under a global point (what a touch there would begin on).
  GObject* ObjectUnderPoint(Vec2 global) { return HitTest(global); }

  // The object that takes typed text (a text input after a tap), or null.
  GObject* Focus() const;
  void SetFocus(GObject* o);

  // Drags in progress: the object following each touch.
  void BeginDrag(GObject* o, int touchId);
  void EndDrag(GObject* o);
  bool IsDragging(const GObject* o) const;

  // Drops every child, touch, drag and focus (tests, restarts).
  void Reset();

 private:
  struct Touch {
    Vec2 pos, beginPos;
    std::vector<std::weak_ptr<GObject>> chain;  // began-on object, then its parents
    std::weak_ptr<GObject> clickTarget;
    bool dragged = false;
  };
  struct Drag {
    std::weak_ptr<GObject> obj;
    Vec2 grabOffset;  // touch point minus position, in parent space
  };
  void DispatchUp(GObject* from, EventListener GObject::*ev, EventContext& ctx);
  void MoveDrag(int touchId, Vec2 global);
  void BeginDragFrom(GObject* o, int touchId, Vec2 grab);
  std::map<int, Touch> touches_;
  std::map<int, Drag> drags_;
  std::weak_ptr<GObject> focus_;
};

}  // namespace pelto::ui
