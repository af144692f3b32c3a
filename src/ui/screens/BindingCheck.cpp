#include "ui/screens/BindingCheck.h"

#include <set>

#include "platform/Errors.h"
#include "platform/PictureCache.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/BaseUIConfig.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/PanelTable.h"

namespace pelto {
namespace {

void CheckOne(const ComponentBinding& b, std::set<std::string>& badPackages, std::vector<std::string>& problems) {
  const std::string& pkg = b.Package();
  if (badPackages.count(pkg)) return;
  ui::UIPackage* p = nullptr;
  try {
    p = ui::UIPackage::AddPackage("GameUI/" + pkg);
  } catch (const platform::ContentError& e) {
    badPackages.insert(pkg);
    problems.push_back("GameUI/" + pkg + ": " + e.what());
    return;
  }
  if (!p->HasComponent(b.Component())) {
    problems.push_back("GameUI/" + pkg + " " + b.Component() + ": missing component (bound by the game)");
    return;
  }
  auto built = std::dynamic_pointer_cast<ui::GComponent>(p->CreateComponent(b.Component()));
  if (!built) return;
  b.Check(*built, problems);
  built->Dispose();
}

}  // namespace

std::vector<std::string> BindingCheck::Run() {
  // Every screen is built once and none is shown: no picture is decoded for it.
  platform::PictureCache::NoPrefetch building;
  std::vector<std::string> problems;
  std::set<std::string> badPackages;
  // Panels nest the shared components: those packages and classes come first,
  // as at start-up (loaded here without the resource manager's counting).
  for (const std::string& pkg : BaseUIConfig::SharedPackages()) {
    try {
      ui::UIPackage::AddPackage("GameUI/" + pkg);
    } catch (const platform::ContentError& e) {
      badPackages.insert(pkg);
      problems.push_back("GameUI/" + pkg + ": " + e.what());
    }
  }
  auto checkClasses = [&](const std::vector<ComponentClass>& classes) {
    ComponentClass::RegisterAll(classes);
    for (const ComponentClass& c : classes)
      if (c.binding) CheckOne(c.binding(), badPackages, problems);
  };
  checkClasses(BaseUIConfig::Components());
  for (const PanelEntry& e : PanelTable::All()) {
    // A panel's own classes are bound before its content is built, as in CreateUI.
    if (e.itemClasses) checkClasses(e.itemClasses());
    CheckOne(e.binding(), badPackages, problems);
  }
  return problems;
}

}  // namespace pelto
