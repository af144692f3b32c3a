#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/GObject.h"

namespace pelto::ui {

class Controller;
class Transition;

// An object with children, controllers and transitions. Children are drawn in
// child order, objects with a higher sorting order above those with a lower
// one; hit tests go the other way. A component built from a package is
// opaque by default: a touch on its empty area hits the component itself.
class GComponent : public GObject {
 public:
  GComponent();
  ~GComponent() override;

  // --- children ---
  GObject* AddChild(std::shared_ptr<GObject> child);
  // Index is clamped to [0, NumChildren()]; a child already here is moved.
  GObject* AddChildAt(std::shared_ptr<GObject> child, int index);
  void RemoveChild(GObject* child, bool dispose = false);
  void RemoveChildAt(int index, bool dispose = false);
  void RemoveChildren(bool dispose = false);
  int NumChildren() const { return static_cast<int>(children_.size()); }
  GObject* GetChildAt(int index) const;
  std::shared_ptr<GObject> GetChildPtrAt(int index) const;
  int GetChildIndex(const GObject* child) const;
  // Moves a child; the index is clamped to the last position.
  void SetChildIndex(GObject* child, int index);
  // The first child of that name, or null (logged once per package,
  // component and name).
  GObject* GetChild(const std::string& childName) const;
  template <class T>
  T* GetChild(const std::string& childName) const {
    return dynamic_cast<T*>(GetChild(childName));
  }
  std::shared_ptr<GObject> GetChildPtr(const std::string& childName) const;
  // As GetChild, without logging (for optional children).
  GObject* FindChild(const std::string& childName) const;
  Controller* FindController(const std::string& controllerName) const;
  // "a/b/c": children of children by name; null when any step is missing.
  GObject* GetChildByPath(const std::string& path) const;
  // Children in the order they are drawn (bottom first).
  const std::vector<GObject*>& ChildrenInDrawOrder() const;

  // --- controllers and transitions ---
  Controller* GetController(const std::string& controllerName) const;
  Controller* GetControllerAt(int index) const;
  int NumControllers() const { return static_cast<int>(controllers_.size()); }
  Controller* AddController(std::unique_ptr<Controller> c);
  Transition* GetTransition(const std::string& transitionName) const;
  Transition* AddTransition(std::unique_ptr<Transition> t);
  int NumTransitions() const { return static_cast<int>(transitions_.size()); }
  Transition* GetTransitionAt(int index) const;

  // --- drawing and hit testing ---
  bool Opaque() const { return opaque_; }
  void SetOpaque(bool v) { opaque_ = v; }
  // When set, children are drawn and hit only inside the component's rect.
  bool ClipChildren() const { return clip_; }
  void SetClipChildren(bool v);
  // Children are shifted by minus this offset (scrolling of lists).
  Vec2 ScrollPos() const { return scroll_; }
  void SetScrollPos(Vec2 p);
  // Transform from a child's parent space (this component's content) to global.
  Mat2D ContentTransform() const;
  GObject* HitTest(Vec2 global) override;

  // Called once the package has built the component with all its children,
  // controllers and transitions: game classes bind their children here.
  virtual void OnConstruct() {}

  void Dispose() override;

  // Called by a controller when its page changes: applies the children's gears.
  void ApplyController(const Controller& c);
  // Applies every controller's current page (after building).
  void ApplyAllControllers();

 protected:
  friend class UIPackage;
  friend class PackageBuilder;
  friend class GObject;
  void ChildOrderChanged();
  // The toolkit's own step after a package build, before OnConstruct.
  virtual void SetupFromPackage() {}

 private:
  std::vector<std::shared_ptr<GObject>> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  mutable std::vector<GObject*> drawOrder_;
  mutable bool drawOrderDirty_ = true;
  bool opaque_ = true;
  bool clip_ = false;
  Vec2 scroll_;
};

}  // namespace pelto::ui
