#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIObjectFactory.h"

namespace pelto {

class ComponentBinding;

// A component of a package brought alive as a game class.
struct ComponentClass {
  std::string pkg;
  std::string component;
  ui::UIObjectFactory::ComponentCreator create;
  const ComponentBinding& (*binding)() = nullptr;  // what the class binds, when it binds by name

  // The entry for class T; its binding table when T has one.
  template <class T>
  static ComponentClass Of(const char* pkg, const char* component) {
    ComponentClass c{pkg, component, [] { return std::make_shared<T>(); }, nullptr};
    if constexpr (requires { T::Binding(); }) c.binding = &T::Binding;
    return c;
  }
  // Binds every entry in the UI toolkit.
  static void RegisterAll(const std::vector<ComponentClass>& classes);
};

}  // namespace pelto
