/*
 * Owns the screen-level state of the UI: shown windows, touches, drags and focus. TouchBegin
 * hit-tests and stores the chain of objects under the touch, TouchMove and TouchEnd replay events
 * along that chain, and a drag keyed by the same touch id moves its object before those events go
 * out. Touches, drags and focus hold weak pointers, so they do not keep objects alive. Listeners
 * may change the tree or end a touch, so the code copies state or looks it up again around
 * callbacks.
 */
#include "platform/ui/GRoot.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/ui/DragDropManager.h"
#include "platform/ui/GWindow.h"
#include "platform/ui/UIConfig.h"

namespace pelto::ui {

namespace {
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

GRoot& GRoot::Inst() {
  // Never destroyed: windows may outlive the statics that would tear it down.
  static auto* root = new std::shared_ptr<GRoot>([] {
    std::shared_ptr<GRoot> r(new GRoot());
    r->name = "GRoot";
    r->SetOpaque(false);
    // The configured design size is read once, on the first call; a later change to it takes
    // effect only through Reset.
    r->SetSize(UIConfig::Inst().designWidth, UIConfig::Inst().designHeight);
    return r;
  }());
  return **root;
}

void GRoot::SetScreenSize(float w, float h) { SetSize(w, h); }

void GRoot::ShowWindow(GWindow* w) {
  if (!w) return;
  if (w->IsDisposed()) {
    platform::Log::Error("UI: window \"" + w->name + "\" is disposed and cannot be shown");
    return;
  }
  auto keep = w->Self();
  if (!keep) {
    platform::Log::Error("UI: window \"" + w->name + "\" is not owned by a shared_ptr and cannot be shown");
    return;
  }
  // A window already showing is only raised: Init and the show animation do not run again.
  if (w->IsShowing()) {
    AddChild(keep);  // to the top
    return;
  }
  AddChild(keep);
  w->Init();
  w->DoShowAnimation();
}

void GRoot::HideWindow(GWindow* w) {
  if (w && w->IsShowing()) w->DoHideAnimation();
}

void GRoot::HideWindowImmediately(GWindow* w) {
  if (!w || !w->IsShowing()) return;
  // RemoveChild may drop the last owner, and OnHide still has to run on the window afterwards.
  auto keep = w->Self();
  RemoveChild(w);
  w->OnHide();
}

// Collects strong references to the whole parent chain before calling any listener. A listener can
// then remove or dispose objects without breaking the walk; the event follows the old chain and
// skips those disposed on the way.
void GRoot::DispatchUp(GObject* from, EventListener GObject::*ev, EventContext& ctx) {
  std::vector<std::shared_ptr<GObject>> chain;
  for (GObject* o = from; o; o = o->Parent())
    if (auto s = o->Self()) chain.push_back(std::move(s));
  ctx.initiator = from;
  for (auto& o : chain) {
    if (o->IsDisposed()) continue;
    ctx.sender = o.get();
    (o.get()->*ev).Call(ctx);
    if (ctx.propagationStopped) break;
  }
}

void GRoot::TouchBegin(int touchId, Vec2 global) {
  if (auto old = touches_.find(touchId); old != touches_.end()) {
    // A touch that never ended (a lost release) ends here, without a click.
    old->second.dragged = true;
    TouchEnd(touchId, old->second.pos);
  }
  Touch t;
  t.pos = t.beginPos = global;
  GObject* target = HitTest(global);
  // A touch anywhere but on the focused object itself takes the focus away, even one that hits
  // nothing.
  if (GObject* f = Focus(); f && f != target) SetFocus(nullptr);
  for (GObject* o = target; o; o = o->Parent()) t.chain.push_back(o->weak_from_this());
  if (target) t.clickTarget = target->weak_from_this();
  // Stored before the target check and the listeners: a touch on empty space still counts as down,
  // and an onTouchBegin listener can call StartDrag, which needs the touch to be known.
  touches_[touchId] = t;
  if (!target) return;
  if (UIConfig::Inst().bringWindowToFrontOnClick) {
    // Climbs to the direct child of the root that holds the target, and raises it only if it is a
    // window.
    GObject* top = target;
    while (top->Parent() && top->Parent() != this) top = top->Parent();
    if (top->Parent() == this && dynamic_cast<GWindow*>(top)) AddChild(top->Self());
  }
  EventContext ctx;
  ctx.touchId = touchId;
  ctx.pos = global;
  DispatchUp(target, &GObject::onTouchBegin, ctx);
}

void GRoot::TouchMove(int touchId, Vec2 global) {
  auto it = touches_.find(touchId);
  if (it == touches_.end()) return;
  Touch& t = it->second;
  t.pos = global;
  float moved = Distance(global, t.beginPos);
  // The flag is not cleared again, so a touch that strays too far and comes back still gives no
  // click.
  if (moved > UIConfig::Inst().clickDragSensitivity) t.dragged = true;
  if (!drags_.count(touchId) && moved > UIConfig::Inst().touchDragSensitivity) {
    // The first draggable object of the chain starts following the touch.
    for (auto& w : t.chain) {
      auto o = w.lock();
      if (o && o->Draggable() && !o->IsDisposed()) {
        // Grabbed where the touch began, so the travel so far is not lost.
        BeginDragFrom(o.get(), touchId, t.beginPos);
        break;
      }
    }
  }
  if (drags_.count(touchId)) MoveDrag(touchId, global);
  // The touch may have ended inside a drag callback.
  it = touches_.find(touchId);
  if (it == touches_.end()) return;
  EventContext ctx;
  ctx.touchId = touchId;
  ctx.pos = global;
  // A copy, because a listener may end the touch and erase the entry that owns the chain.
  auto chain = it->second.chain;
  for (auto& w : chain) {
    auto o = w.lock();
    if (!o || o->IsDisposed()) continue;
    if (!ctx.initiator) ctx.initiator = o.get();
    ctx.sender = o.get();
    o->onTouchMove.Call(ctx);
    if (ctx.propagationStopped) break;
  }
}

void GRoot::TouchEnd(int touchId, Vec2 global) {
  auto it = touches_.find(touchId);
  if (it == touches_.end()) return;
  // Copied and erased before any callback, so listeners see the touch as up, and one that begins a
  // new touch with this id does not lose it here.
  Touch t = it->second;
  touches_.erase(it);
  t.pos = global;
  if (auto d = drags_.find(touchId); d != drags_.end()) {
    MoveDrag(touchId, global);
    auto obj = d->second.obj.lock();
    // The drag is gone before onDragEnd runs, so Dragging() already answers false in its listener.
    drags_.erase(touchId);
    t.dragged = true;
    if (obj && !obj->IsDisposed()) {
      EventContext ctx;
      ctx.sender = ctx.initiator = obj.get();
      ctx.touchId = touchId;
      ctx.pos = global;
      obj->onDragEnd.Call(ctx);
    }
  }
  EventContext ctx;
  ctx.touchId = touchId;
  ctx.pos = global;
  for (auto& w : t.chain) {
    auto o = w.lock();
    if (!o || o->IsDisposed()) continue;
    if (!ctx.initiator) ctx.initiator = o.get();
    ctx.sender = o.get();
    o->onTouchEnd.Call(ctx);
    // Stops only the rest of the onTouchEnd calls; the click below can still follow.
    if (ctx.propagationStopped) break;
  }
  if (t.dragged) return;
  auto target = t.clickTarget.lock();
  if (!target || target->IsDisposed()) return;
  // A click when the touch ends over the object it began on (or a child).
  for (GObject* o = HitTest(global); o; o = o->Parent()) {
    if (o != target.get()) continue;
    EventContext click;
    click.touchId = touchId;
    click.pos = global;
    DispatchUp(target.get(), &GObject::onClick, click);
    return;
  }
}

// Forgets the touch and its drag without sending onTouchEnd, onDragEnd or onClick.
void GRoot::CancelTouch(int touchId) {
  touches_.erase(touchId);
  drags_.erase(touchId);
}

bool GRoot::IsTouchDown(int touchId) const { return touches_.count(touchId) > 0; }

Vec2 GRoot::TouchPosition(int touchId) const {
  auto it = touches_.find(touchId);
  return it == touches_.end() ? Vec2{} : it->second.pos;
}

GObject* GRoot::Focus() const {
  auto f = focus_.lock();
  // A disposed object that something still owns counts as no focus.
  return f && !f->IsDisposed() ? f.get() : nullptr;
}

void GRoot::SetFocus(GObject* o) { focus_ = o ? o->weak_from_this() : std::weak_ptr<GObject>(); }

void GRoot::BeginDrag(GObject* o, int touchId) {
  auto t = touches_.find(touchId);
  BeginDragFrom(o, touchId, t == touches_.end() ? Vec2{} : t->second.pos);
}

void GRoot::BeginDragFrom(GObject* o, int touchId, Vec2 grab) {
  if (!o) return;
  auto t = touches_.find(touchId);
  if (t == touches_.end()) {
    platform::Log::Error("UI: cannot drag \"" + o->name + "\": touch " + std::to_string(touchId) + " is not down");
    return;
  }
  // An object follows one touch at a time, so an earlier drag of it ends here, without onDragEnd.
  EndDrag(o);
  Drag d;
  d.obj = o->weak_from_this();
  Vec2 p = o->Parent() ? o->Parent()->ContentTransform().Inverse().Apply(grab) : grab;
  // Keeps the grabbed point under the touch. Grabbed at (130, 80) in parent space with the object
  // at (100, 50), the offset is (30, 30); a move to (200, 100) then places it at (170, 70).
  d.grabOffset = {p.x - o->X(), p.y - o->Y()};
  drags_[touchId] = d;
  // Rules out a click even when StartDrag was called before the touch moved.
  t->second.dragged = true;
  EventContext ctx;
  ctx.sender = ctx.initiator = o;
  ctx.touchId = touchId;
  ctx.pos = t->second.pos;
  o->onDragStart.Call(ctx);
}

void GRoot::EndDrag(GObject* o) {
  // Entries whose object no longer exists are swept out along the way.
  std::erase_if(drags_, [o](const auto& kv) {
    auto p = kv.second.obj.lock();
    return !p || p.get() == o;
  });
}

bool GRoot::IsDragging(const GObject* o) const {
  for (auto& [id, d] : drags_)
    if (d.obj.lock().get() == o) return true;
  return false;
}

void GRoot::MoveDrag(int touchId, Vec2 global) {
  auto it = drags_.find(touchId);
  if (it == drags_.end()) return;
  auto o = it->second.obj.lock();
  if (!o || o->IsDisposed()) {
    drags_.erase(it);
    return;
  }
  // The parent's transform is read on each move, so the object stays with the touch if its parent
  // moves or scales meanwhile.
  Vec2 p = o->Parent() ? o->Parent()->ContentTransform().Inverse().Apply(global) : global;
  o->SetXY(p.x - it->second.grabOffset.x, p.y - it->second.grabOffset.y);
  EventContext ctx;
  ctx.sender = ctx.initiator = o.get();
  ctx.touchId = touchId;
  ctx.pos = global;
  // Comes last because a listener may end the drag and erase the entry that the iterator points
  // to.
  o->onDragMove.Call(ctx);
}

void GRoot::Reset() {
  DragDropManager::Inst().Cancel();
  touches_.clear();
  drags_.clear();
  focus_.reset();
  RemoveChildren(false);
  // Undoes any SetScreenSize, so the backend has to set the real size again after a reset.
  SetSize(UIConfig::Inst().designWidth, UIConfig::Inst().designHeight);
}

}  // namespace pelto::ui
