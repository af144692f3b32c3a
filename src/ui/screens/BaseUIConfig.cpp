#include "ui/screens/BaseUIConfig.h"

#include "app/AppMain.h"
#include "app/ResourcesManager.h"
#include "platform/Errors.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/screens/BindingCheck.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/TreasureItem.h"
#include "ui/screens/UIUtils.h"

namespace pelto {
namespace {

template <class T>
ComponentClass Bind(const char* pkg, const char* component) {
  ComponentClass c{pkg, component, [] { return std::make_shared<T>(); }, nullptr};
  if constexpr (requires { T::Binding(); }) c.binding = &T::Binding;
  return c;
}

}  // namespace

// The shared packages and their classes. Packages and classes join these
// tables as their screens are built (MapGrid, Tips, LayerEnd and Guide come
// with the battle screen and the dialogs).
const std::vector<std::string>& BaseUIConfig::SharedPackages() {
  static const std::vector<std::string> packages = {"Base"};
  return packages;
}

const std::vector<ComponentClass>& BaseUIConfig::Components() {
  static const std::vector<ComponentClass> table = {
      Bind<TipDialog>("Base", "TipDialog"),
      Bind<TreasureItem>("Base", "TreasureItem"),
      Bind<RoleHeadItem>("Base", "RoleHead"),
      Bind<TreasureGrid>("Base", "TreasureGrid"),
  };
  return table;
}

void BaseUIConfig::Init() {
  ResourcesManager* res = AppMain::Inst().ResMgr();
  for (const std::string& pkg : SharedPackages())
    if (res) res->AddUIPackage(pkg);
  for (const ComponentClass& c : Components()) UIUtils::SetPackageItemExtension(c.pkg, c.component, c.create);
  std::vector<std::string> problems = BindingCheck::Run();
  if (problems.empty()) return;
  std::string text;
  for (auto& p : problems) text += (text.empty() ? "" : " | ") + p;
  throw platform::ContentError(text);
}

}  // namespace pelto
