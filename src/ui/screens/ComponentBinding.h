#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/Transition.h"

namespace pelto {

// What a game class binds by name in a component of a UI package: children
// (with the kind of object each must be), controllers and transitions. One
// table per class is both what the class binds at run time (Apply) and what
// the content checker verifies in the package files (Check), so a name can
// never be bound without being checked.
class ComponentBinding {
 public:
  enum class What { Child, Controller, Transition };
  struct Entry {
    What what = What::Child;
    std::string name;
    std::string kind;  // "button", "text", ... for error lines
    std::function<bool(const ui::GObject&)> fits;
    // Stores the bound object (null when absent) into the owner's field.
    std::function<void(void* owner, ui::GComponent& content)> store;
  };

  ComponentBinding(std::string pkg, std::string component, std::vector<Entry> entries)
      : pkg_(std::move(pkg)), component_(std::move(component)), entries_(std::move(entries)) {}

  const std::string& Package() const { return pkg_; }
  const std::string& Component() const { return component_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // Binds every entry of `content` into `owner` (an object of the class the
  // table was made for). A missing or mismatched name is logged and its field
  // left null; the checker reports the same names before the game starts.
  template <class Owner>
  void Apply(Owner& owner, ui::GComponent& content) const {
    ApplyRaw(&owner, content);
  }

  // Lines "GameUI/<pkg> <component> <name>: problem" for every entry that
  // `content` (a build of the component) lacks or holds as another kind.
  void Check(const ui::GComponent& content, std::vector<std::string>& problems) const;

  // --- entry makers ---
  template <class T, class Owner>
  static Entry Child(const char* name, T* Owner::*field) {
    return {What::Child, name, KindName<T>(),
            [](const ui::GObject& o) { return dynamic_cast<const T*>(&o) != nullptr; },
            [field, n = std::string(name)](void* owner, ui::GComponent& content) {
              static_cast<Owner*>(owner)->*field = dynamic_cast<T*>(content.FindChild(n));
            }};
  }
  template <class Owner>
  static Entry Ctrl(const char* name, ui::Controller* Owner::*field) {
    return {What::Controller, name, "controller", nullptr,
            [field, n = std::string(name)](void* owner, ui::GComponent& content) {
              static_cast<Owner*>(owner)->*field = content.FindController(n);
            }};
  }
  template <class Owner>
  static Entry Trans(const char* name, ui::Transition* Owner::*field) {
    return {What::Transition, name, "transition", nullptr,
            [field, n = std::string(name)](void* owner, ui::GComponent& content) {
              static_cast<Owner*>(owner)->*field = content.GetTransition(n);
            }};
  }

  template <class T>
  static std::string KindName();

 private:
  void ApplyRaw(void* owner, ui::GComponent& content) const;
  // "" when `content` has the entry as it should be, otherwise the problem.
  std::string Problem(const Entry& e, const ui::GComponent& content) const;

  std::string pkg_, component_;
  std::vector<Entry> entries_;
};

}  // namespace pelto

#include "ui/screens/ComponentBindingKinds.h"  // IWYU pragma: keep
