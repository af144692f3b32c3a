#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

namespace pelto {

class ComponentBinding;
struct ComponentClass;
class ViewManager;

// One registered view: the binding table of its panel class (package,
// component and bound names), the component classes of its own package (what
// its setItemExtension registers, when it lists them as ItemClasses()) and how
// ViewManager::Show opens it with its data.
struct PanelEntry {
  std::string view;
  const ComponentBinding& (*binding)();
  const std::vector<ComponentClass>& (*itemClasses)() = nullptr;
  std::function<void(ViewManager&, const std::any&)> open;
};

// The views that have a panel class. A view name not listed here is shown
// without a panel (logged) by ViewManager::Show.
class PanelTable {
 public:
  static const std::vector<PanelEntry>& All();
  static const PanelEntry* Find(const std::string& view);
};

}  // namespace pelto
