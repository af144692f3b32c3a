/*
 * Holds the state shared by the nodes of the UI tree and lets readers see when it changed.
 * Geometry and look setters return early on an equal value, otherwise they bump the revision
 * counters; geometry setters also advance a global transform epoch. GlobalTransform rebuilds its
 * cached matrix through the parents when its stamp differs from that epoch, and hit tests and
 * coordinate conversion rest on it. Drags are handed to GRoot and tweens to GTween.
 */
#include "platform/ui/GObject.h"

#include "platform/ui/GComponent.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTween.h"
#include "platform/ui/Gear.h"

namespace pelto::ui {

std::uint64_t GObject::treeRevision_ = 1;
// Starts at 1 while globalStamp_ starts at 0, so a new object's first GlobalTransform call
// computes the matrix. The counter is shared: moving one node makes the cached matrices of all
// objects stale, which spares a walk down to its descendants.
std::uint64_t GObject::transformEpoch_ = 1;

GObject::GObject() = default;
GObject::~GObject() = default;

void GObject::Touched() {
  ++revision_;
  ++treeRevision_;
}

void GObject::TransformChanged() {
  Touched();
  ++transformEpoch_;
}

void GObject::SetXY(float x, float y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  TransformChanged();
}

void GObject::SetSize(float w, float h) {
  if (w == w_ && h == h_) return;
  w_ = w;
  h_ = h;
  TransformChanged();
  // Called once the new size is stored, so an override such as GLoader's reads the new Width() and
  // Height().
  OnSizeChanged();
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
  if (px == pivotX_ && py == pivotY_ && asAnchor == pivotAsAnchor_) return;
  pivotX_ = px;
  pivotY_ = py;
  pivotAsAnchor_ = asAnchor;
  TransformChanged();
}

void GObject::SetScale(float sx, float sy) {
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  TransformChanged();
}

void GObject::SetRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  TransformChanged();
}

void GObject::Center() {
  float pw = parent_ ? parent_->Width() : GRoot::Inst().Width();
  float ph = parent_ ? parent_->Height() : GRoot::Inst().Height();
  float ox = pivotAsAnchor_ ? pivotX_ * w_ : 0, oy = pivotAsAnchor_ ? pivotY_ * h_ : 0;
  // The casts drop the fraction to land on whole units: a 301 wide object in a 1080 wide parent
  // gets 389.5, so x is 389. With a 0.5 pivot as the anchor, 150.5 is added first and x is 540.
  // The object's scale is not counted.
  SetXY(static_cast<float>(static_cast<int>((pw - w_) / 2 + ox)),
        static_cast<float>(static_cast<int>((ph - h_) / 2 + oy)));
}

void GObject::MakeFullScreen() { SetSize(GRoot::Inst().Width(), GRoot::Inst().Height()); }

void GObject::SetAlpha(float a) {
  if (a == alpha_) return;
  alpha_ = a;
  Touched();
}

void GObject::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Touched();
}

void GObject::SetGearShown(bool v) {
  if (v == gearShown_) return;
  gearShown_ = v;
  Touched();
}

void GObject::SetTouchable(bool v) {
  if (v == touchable_) return;
  touchable_ = v;
  Touched();
}

void GObject::SetGrayed(bool v) {
  if (v == grayed_) return;
  grayed_ = v;
  Touched();
}

void GObject::SetEnabled(bool v) {
  // Both flags are overwritten, so SetEnabled(true) also clears a grey set through SetGrayed.
  SetGrayed(!v);
  SetTouchable(v);
}

void GObject::SetSortingOrder(int v) {
  if (v == sortingOrder_) return;
  sortingOrder_ = v;
  Touched();
  if (parent_) parent_->ChildOrderChanged();
}

void GObject::SetDraggable(bool v) { draggable_ = v; }

void GObject::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(this);
}

bool GObject::OnStage() const {
  const GObject* root = &GRoot::Inst();
  // The walk starts at the object itself, so the root counts as on stage.
  for (const GObject* o = this; o; o = o->parent_)
    if (o == root) return true;
  return false;
}

Mat2D GObject::LocalTransform() const {
  float px = pivotX_ * w_, py = pivotY_ * h_;
  // Moves the pivot to the origin, scales, rotates, then moves it to its place in the parent. With
  // x 10, width 100, pivot 0.5 and scale 2, the left edge goes 0, -50, -100, -40 and the right
  // edge lands at 160, so the centre stays at 60. As the anchor, the pivot itself would land at
  // 10.
  Mat2D m = pivotAsAnchor_ ? Mat2D::Translate(x_, y_) : Mat2D::Translate(x_ + px, y_ + py);
  if (rotation_ != 0) m = m * Mat2D::Rotate(rotation_);
  if (scaleX_ != 1 || scaleY_ != 1) m = m * Mat2D::Scale(scaleX_, scaleY_);
  return m * Mat2D::Translate(-px, -py);
}

const Mat2D& GObject::GlobalTransform() const {
  if (globalStamp_ == transformEpoch_) return global_;
  global_ = parent_ ? parent_->ContentTransform() * LocalTransform() : LocalTransform();
  globalStamp_ = transformEpoch_;
  return global_;
}

Vec2 GObject::GlobalToLocal(Vec2 p) const { return GlobalTransform().Inverse().Apply(p); }

float GObject::GlobalAlpha() const {
  float a = 1;
  for (const GObject* o = this; o; o = o->parent_) a *= o->alpha_;
  return a;
}

bool GObject::IsGrayedInTree() const {
  for (const GObject* o = this; o; o = o->parent_)
    if (o->grayed_) return true;
  return false;
}

GObject* GObject::HitTest(Vec2 global) {
  if (!IsShown() || !touchable_) return nullptr;
  // A scale of zero leaves no inverse to map the point back with, so such an object cannot be hit.
  if (!GlobalTransform().Invertible()) return nullptr;
  return LocalRect().Contains(GlobalToLocal(global)) ? this : nullptr;
}

void GObject::StartDrag(int touchId) { GRoot::Inst().BeginDrag(this, touchId); }
void GObject::StopDrag() { GRoot::Inst().EndDrag(this); }
bool GObject::Dragging() const { return GRoot::Inst().IsDragging(this); }

// The kill must come before SetTarget, or it would end the new tween as well. The start value is
// read at the call, so a replacement goes on from where the old tween had brought the object.
std::shared_ptr<Tweener> GObject::TweenMove(Vec2 end, float duration) {
  GTween::Kill(this, TweenProp::XY);  // a new target replaces the old one
  auto t = GTween::To(XY(), end, duration);
  t->SetTarget(this, TweenProp::XY);
  return t;
}

std::shared_ptr<Tweener> GObject::TweenScale(Vec2 end, float duration) {
  GTween::Kill(this, TweenProp::Scale);  // a new target replaces the old one
  auto t = GTween::To(Vec2{scaleX_, scaleY_}, end, duration);
  t->SetTarget(this, TweenProp::Scale);
  return t;
}

std::shared_ptr<Tweener> GObject::TweenFade(float end, float duration) {
  GTween::Kill(this, TweenProp::Alpha);  // a new target replaces the old one
  auto t = GTween::To(alpha_, end, duration);
  t->SetTarget(this, TweenProp::Alpha);
  return t;
}

std::shared_ptr<Tweener> GObject::TweenRotate(float end, float duration) {
  GTween::Kill(this, TweenProp::Rotation);  // a new target replaces the old one
  auto t = GTween::To(rotation_, end, duration);
  t->SetTarget(this, TweenProp::Rotation);
  return t;
}

void GObject::SetGear(GearKind kind, std::unique_ptr<GearBase> gear) {
  // Records the object's present state in the gear before it is stored, so set the plain values
  // first. A null gear empties the slot.
  if (gear) gear->CaptureDefault(*this);
  gears_[static_cast<int>(kind)] = std::move(gear);
}

void GObject::ApplyGears(const std::string& controllerName, int page) {
  for (auto& g : gears_)
    if (g && g->controller == controllerName) g->Apply(*this, page);
}

void GObject::Dispose() {
  if (disposed_) return;
  auto keep = Self();  // removing from the parent may drop the last owner
  // Set before the teardown, so a Dispose call made from within it returns at once.
  disposed_ = true;
  GTween::Kill(this);
  GRoot::Inst().EndDrag(this);
  RemoveFromParent();
  for (auto* ev : {&onClick, &onTouchBegin, &onTouchMove, &onTouchEnd, &onDrop, &onDragStart, &onDragMove, &onDragEnd})
    ev->Clear();
}

}  // namespace pelto::ui
