#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/EventListener.h"
#include "platform/ui/Geom.h"

namespace pelto::ui {

class GComponent;
class GearBase;
class Tweener;

enum class GearKind { Display, XY, Size, Look, Text, Icon, Color, Count };

// A node of the UI tree. Position is in the parent's space; the pivot is a
// fraction of the size about which scale and rotation apply, and when it is
// used as the anchor the position places the pivot instead of the top-left
// corner. Nothing here needs a display: a renderer reads GlobalTransform(),
// GlobalAlpha(), IsGrayedInTree() and Revision() while walking the tree.
//
// Objects are always owned by std::shared_ptr (the factory and the packages
// make them so); a parent owns its children, a child knows its parent.
class GObject : public std::enable_shared_from_this<GObject> {
 public:
  GObject();
  virtual ~GObject();
  GObject(const GObject&) = delete;
  GObject& operator=(const GObject&) = delete;

  std::string name;
  std::any data;  // free for the game

  // --- geometry (local, in the parent's space) ---
  float X() const { return x_; }
  float Y() const { return y_; }
  Vec2 XY() const { return {x_, y_}; }
  void SetX(float v) { SetXY(v, y_); }
  void SetY(float v) { SetXY(x_, v); }
  void SetXY(float x, float y);
  void SetPosition(Vec2 p) { SetXY(p.x, p.y); }
  float Width() const { return w_; }
  float Height() const { return h_; }
  virtual void SetSize(float w, float h);
  void SetWidth(float w) { SetSize(w, h_); }
  void SetHeight(float h) { SetSize(w_, h); }
  float PivotX() const { return pivotX_; }
  float PivotY() const { return pivotY_; }
  bool PivotAsAnchor() const { return pivotAsAnchor_; }
  // As the anchor, the position places the pivot; otherwise it places the
  // top-left corner and the pivot is only the centre of scale and rotation.
  void SetPivot(float px, float py, bool asAnchor = false);
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  void SetScale(float sx, float sy);
  float Rotation() const { return rotation_; }  // degrees, clockwise
  void SetRotation(float degrees);
  // Centres the object in its parent (or the root).
  void Center();
  // Takes the root's size.
  virtual void MakeFullScreen();

  // --- look and behaviour ---
  float Alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Own visibility and every display gear's answer; what drawing and hit tests use.
  bool IsShown() const { return visible_ && gearShown_; }
  bool Touchable() const { return touchable_; }
  void SetTouchable(bool v);
  bool Grayed() const { return grayed_; }
  void SetGrayed(bool v);
  // Enabled = not greyed and touchable (the usual look of a disabled control).
  bool Enabled() const { return !grayed_ && touchable_; }
  virtual void SetEnabled(bool v);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int v);
  bool Draggable() const { return draggable_; }
  void SetDraggable(bool v);

  // Text and icon, for the kinds that have them (texts, buttons, loaders,
  // labels); the base ignores them. Gears and packages set them through here.
  virtual std::string Text() const { return {}; }
  virtual void SetText(const std::string&) {}
  virtual std::string Icon() const { return {}; }
  virtual void SetIcon(const std::string&) {}
  // The colour a colour gear drives: a text's colour, a picture's tint.
  virtual Color GearColor() const { return {255, 255, 255, 255}; }
  virtual void SetGearColor(Color) {}

  // --- tree ---
  GComponent* Parent() const { return parent_; }
  void RemoveFromParent();
  // True when the object is under the root (GRoot) through its parents.
  bool OnStage() const;
  // Package and component this object was built from (for error lines).
  const std::string& PackageName() const { return packageName_; }
  const std::string& ResourceName() const { return resourceName_; }

  // --- coordinates ---
  Mat2D LocalTransform() const;          // local -> parent
  const Mat2D& GlobalTransform() const;  // local -> root, cached
  Vec2 LocalToGlobal(Vec2 p) const { return GlobalTransform().Apply(p); }
  Vec2 GlobalToLocal(Vec2 p) const;
  // The object's origin (top-left) on the root.
  Vec2 GlobalPosition() const { return LocalToGlobal({0, 0}); }
  Rect LocalRect() const { return {0, 0, w_, h_}; }
  float GlobalAlpha() const;
  bool IsGrayedInTree() const;
  // The topmost shown, touchable object at a global point, or null.
  virtual GObject* HitTest(Vec2 global);

  // --- events ---
  EventListener onClick;
  EventListener onTouchBegin;
  EventListener onTouchMove;
  EventListener onTouchEnd;
  EventListener onDrop;  // ctx.data = what was dropped
  EventListener onDragStart;
  EventListener onDragMove;
  EventListener onDragEnd;

  // Starts dragging with a touch that is down (the object follows it).
  void StartDrag(int touchId = 0);
  void StopDrag();
  bool Dragging() const;

  // --- tweens (see GTween; each returns the running tween and replaces a
  // running tween of the same property, whose callback then does not run) ---
  std::shared_ptr<Tweener> TweenMove(Vec2 end, float duration);
  std::shared_ptr<Tweener> TweenScale(Vec2 end, float duration);
  std::shared_ptr<Tweener> TweenFade(float end, float duration);
  std::shared_ptr<Tweener> TweenRotate(float end, float duration);

  // --- gears ---
  GearBase* Gear(GearKind kind) const { return gears_[static_cast<int>(kind)].get(); }
  void SetGear(GearKind kind, std::unique_ptr<GearBase> gear);
  // Applies the gears that follow the named controller of the parent.
  void ApplyGears(const std::string& controllerName, int page);
  // What the display gears say (set by GearDisplay).
  void SetGearShown(bool v);

  // --- lifetime ---
  // Removes the object from its parent, kills its tweens and listeners and
  // marks it disposed. Safe to call more than once.
  virtual void Dispose();
  bool IsDisposed() const { return disposed_; }

  // Changes whenever the object's own look or geometry changes.
  std::uint64_t Revision() const { return revision_; }
  // Changes whenever anything anywhere in any tree changes.
  static std::uint64_t TreeRevision() { return treeRevision_; }

  std::shared_ptr<GObject> Self() { return weak_from_this().lock(); }

 protected:
  friend class GComponent;
  friend class UIPackage;
  friend class PackageBuilder;
  void Touched();  // bumps the revisions
  void TransformChanged();
  virtual void OnSizeChanged() {}

 private:
  float x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  float pivotX_ = 0, pivotY_ = 0;
  bool pivotAsAnchor_ = false;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true, gearShown_ = true, touchable_ = true, grayed_ = false, draggable_ = false;
  int sortingOrder_ = 0;
  bool disposed_ = false;
  GComponent* parent_ = nullptr;
  std::string packageName_, resourceName_;
  std::array<std::unique_ptr<GearBase>, static_cast<int>(GearKind::Count)> gears_;
  std::uint64_t revision_ = 1;
  mutable Mat2D global_;
  mutable std::uint64_t globalStamp_ = 0;  // transform epoch the cache was built in
  static std::uint64_t treeRevision_;
  static std::uint64_t transformEpoch_;
};

}  // namespace pelto::ui
