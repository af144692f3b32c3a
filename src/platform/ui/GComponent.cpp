/*
 * Owns a tree node's children, controllers and transitions, and answers lookups, draw order and
 * hit tests over them. Children are shared pointers with a raw pointer back to the parent, so the
 * methods that add or remove them keep both sides in step and then call ChildOrderChanged. That
 * marks the cached draw order stale, and ChildrenInDrawOrder rebuilds it on the next request,
 * which may come from HitTest. A controller's page reaches the children as gears through
 * ApplyController.
 */
#include "platform/ui/GComponent.h"

#include <algorithm>
#include "platform/ui/Controller.h"
#include "platform/ui/LogOnce.h"
#include "platform/ui/Transition.h"

namespace pelto::ui {

namespace {
// Each missing (package, component, name) is reported once.
void LogMissingOnce(const std::string& kind, const GObject& owner, const std::string& name) {
  std::string where = owner.PackageName().empty()
                          ? "component \"" + owner.name + "\""
                          : "package \"" + owner.PackageName() + "\" component \"" + owner.ResourceName() + "\"";
  LogErrorOnce("UI: no " + kind + " \"" + name + "\" in " + where);
}
}  // namespace

GComponent::GComponent() = default;

GComponent::~GComponent() {
  // A child may outlive its parent through another shared pointer, so its raw back pointer must
  // not be left dangling.
  for (auto& c : children_) c->parent_ = nullptr;
}

GObject* GComponent::AddChild(std::shared_ptr<GObject> child) {
  int n = NumChildren();
  // A child already here only moves, so its last slot is one lower: with 3 children the target is
  // index 2, not 3.
  if (child && child->parent_ == this) --n;
  return AddChildAt(std::move(child), n);
}

GObject* GComponent::AddChildAt(std::shared_ptr<GObject> child, int index) {
  if (!child || child.get() == this) return nullptr;
  if (child->parent_ == this) {
    SetChildIndex(child.get(), index);
    return child.get();
  }
  // The by-value pointer keeps the child alive while its old parent lets go of it.
  child->RemoveFromParent();
  index = std::clamp(index, 0, NumChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  child->TransformChanged();
  ChildOrderChanged();
  return child.get();
}

void GComponent::RemoveChild(GObject* child, bool dispose) {
  int i = GetChildIndex(child);
  if (i >= 0) RemoveChildAt(i, dispose);
}

void GComponent::RemoveChildAt(int index, bool dispose) {
  if (index < 0 || index >= NumChildren()) return;
  // This reference keeps the child valid after the erase, for the calls below and an optional
  // Dispose.
  std::shared_ptr<GObject> child = children_[index];
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  child->TransformChanged();
  ChildOrderChanged();
  if (dispose) child->Dispose();
}

void GComponent::RemoveChildren(bool dispose) {
  while (!children_.empty()) RemoveChildAt(NumChildren() - 1, dispose);
}

GObject* GComponent::GetChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[index].get();
}

std::shared_ptr<GObject> GComponent::GetChildPtrAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return children_[index];
}

int GComponent::GetChildIndex(const GObject* child) const {
  for (int i = 0; i < NumChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
  int from = GetChildIndex(child);
  if (from < 0) return;
  index = std::clamp(index, 0, NumChildren() - 1);
  if (index == from) return;
  auto keep = children_[from];
  // The index means the position after the erase. Moving a from 0 to 2 in a, b, c leaves b, c and
  // then inserts at the end, giving b, c, a.
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  ChildOrderChanged();
}

GObject* GComponent::GetChild(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  LogMissingOnce("child", *this, childName);
  return nullptr;
}

GObject* GComponent::FindChild(const std::string& childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

Controller* GComponent::FindController(const std::string& controllerName) const {
  for (auto& c : controllers_)
    if (c->name == controllerName) return c.get();
  return nullptr;
}

std::shared_ptr<GObject> GComponent::GetChildPtr(const std::string& childName) const {
  GObject* c = GetChild(childName);
  return c ? c->Self() : nullptr;
}

// Walks one name per slash. Each step but the last must be a component: for "a/b" with a plain
// object at a, the cast gives null and the next round returns null. An empty path or a trailing
// slash looks for a child with an empty name. Missing names are logged, since the steps use
// GetChild.
GObject* GComponent::GetChildByPath(const std::string& path) const {
  const GComponent* at = this;
  GObject* found = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!at) return nullptr;
    found = at->GetChild(part);
    if (!found) return nullptr;
    if (end == std::string::npos) break;
    at = dynamic_cast<GComponent*>(found);
    start = end + 1;
  }
  return found;
}

const std::vector<GObject*>& GComponent::ChildrenInDrawOrder() const {
  if (!drawOrderDirty_) return drawOrder_;
  drawOrder_.clear();
  drawOrder_.reserve(children_.size());
  for (auto& c : children_) drawOrder_.push_back(c.get());
  // The sort must be stable so that children with equal sorting orders stay in child order: a, b,
  // c with orders 0, 1, 0 are drawn as a, c, b.
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                   [](const GObject* a, const GObject* b) { return a->SortingOrder() < b->SortingOrder(); });
  drawOrderDirty_ = false;
  return drawOrder_;
}

void GComponent::ChildOrderChanged() {
  // The cache holds raw pointers, so every change to children_ has to pass through here before the
  // draw order is read again.
  drawOrderDirty_ = true;
  Touched();
}

Controller* GComponent::GetController(const std::string& controllerName) const {
  for (auto& c : controllers_)
    if (c->name == controllerName) return c.get();
  LogMissingOnce("controller", *this, controllerName);
  return nullptr;
}

Controller* GComponent::GetControllerAt(int index) const {
  if (index < 0 || index >= NumControllers()) return nullptr;
  return controllers_[index].get();
}

Controller* GComponent::AddController(std::unique_ptr<Controller> c) {
  c->SetParent(this);
  controllers_.push_back(std::move(c));
  return controllers_.back().get();
}

Transition* GComponent::GetTransition(const std::string& transitionName) const {
  for (auto& t : transitions_)
    if (t->name == transitionName) return t.get();
  LogMissingOnce("transition", *this, transitionName);
  return nullptr;
}

Transition* GComponent::AddTransition(std::unique_ptr<Transition> t) {
  t->SetOwner(this);
  transitions_.push_back(std::move(t));
  return transitions_.back().get();
}

Transition* GComponent::GetTransitionAt(int index) const {
  if (index < 0 || index >= NumTransitions()) return nullptr;
  return transitions_[index].get();
}

void GComponent::SetClipChildren(bool v) {
  clip_ = v;
  Touched();
}

void GComponent::SetScrollPos(Vec2 p) {
  if (p == scroll_) return;
  scroll_ = p;
  TransformChanged();
}

Mat2D GComponent::ContentTransform() const {
  if (scroll_.x == 0 && scroll_.y == 0) return GlobalTransform();
  // With a scroll of (0, 30), a child at y 50 lands at y 20 in the component's own space.
  return GlobalTransform() * Mat2D::Translate(-scroll_.x, -scroll_.y);
}

GObject* GComponent::HitTest(Vec2 global) {
  if (!IsShown() || !Touchable()) return nullptr;
  // Without an inverse the global point cannot be mapped to local space, so this check comes
  // before GlobalToLocal.
  if (!GlobalTransform().Invertible()) return nullptr;
  bool inside = LocalRect().Contains(GlobalToLocal(global));
  if (clip_ && !inside) return nullptr;
  const auto& order = ChildrenInDrawOrder();
  // Reverse draw order lets the topmost child win. Without clipping, children that reach outside
  // the rect can still be hit, while the component itself answers only inside it.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (GObject* hit = (*it)->HitTest(global)) return hit;
  return opaque_ && inside ? this : nullptr;
}

void GComponent::Dispose() {
  if (IsDisposed()) return;
  // Holds the component until the end, in case disposing drops the last outside reference to it.
  auto keep = Self();
  for (auto& t : transitions_) t->Stop(false, false);
  // Works on a copy, because a child's Dispose may change children_ and break the iteration.
  auto kids = children_;
  for (auto& c : kids) c->Dispose();
  GObject::Dispose();
}

void GComponent::ApplyController(const Controller& c) {
  for (auto& child : children_) child->ApplyGears(c.name, c.SelectedIndex());
}

void GComponent::ApplyAllControllers() {
  for (auto& c : controllers_) ApplyController(*c);
}

}  // namespace pelto::ui
