#pragma once
#include <any>
#include <functional>
#include <set>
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
  // Opened with its request's data (an offer, a shop, a unit): it cannot be
  // built again from the model alone.
  bool takesData = false;
};

// The views that have a panel class, and those the game opens that have none
// yet: ViewManager::Show records a pending view by name; any other name
// without a panel is an error and shows nothing. A view leaves the pending
// list when its panel joins the table.
class PanelTable {
 public:
  static const std::vector<PanelEntry>& All();
  static const PanelEntry* Find(const std::string& view);
  static const std::set<std::string>& PendingViews();
};

}  // namespace pelto
