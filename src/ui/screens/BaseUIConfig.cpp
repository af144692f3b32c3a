/*
 * Loads the shared UI packages, ties their components to C++ classes and then runs the binding
 * check. Init does this in that order and throws when the check reports a problem, so startup does
 * not carry on with a mismatch it found. The two tables are function-local statics, built on first
 * use and returned by reference.
 */
#include "ui/screens/BaseUIConfig.h"

#include "app/AppMain.h"
#include "app/ResourcesManager.h"
#include "platform/Errors.h"
#include "ui/battle/AttrItem.h"
#include "ui/battle/BuffItem.h"
#include "ui/battle/CardItem.h"
#include "ui/battle/ElementGrid.h"
#include "ui/battle/MapGrid.h"
#include "ui/battle/MoneyItem.h"
#include "ui/battle/MonsterGrid.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/battle/UnitHead.h"
#include "ui/presentation/MoneyEft.h"
#include "ui/presentation/MoveEffect.h"
#include "ui/screens/AnaCom.h"
#include "ui/screens/BindingCheck.h"
#include "ui/screens/SponsoredAdCom.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/TreasureItem.h"
#include "ui/tips/GuideItem.h"

namespace pelto {

// The shared packages and their classes. Packages and classes join these
// tables as their screens are built.
const std::vector<std::string>& BaseUIConfig::SharedPackages() {
  // Packages outside this list, such as AddItem, are added by BasePanel::CreateUI when a panel
  // that names them is built.
  static const std::vector<std::string> packages = {"Base", "MapGrid", "Tips", "LayerEnd", "Guide", "Ads"};
  return packages;
}

const std::vector<ComponentClass>& BaseUIConfig::Components() {
  // Each row pairs a package and component name with a class, and one class may serve several
  // components: FireItem backs both FireItem and SoulItem, and AttrItem appears under two
  // packages. Code such as MoneyEft::CreateAt casts what CreateObject returns to its own class and
  // gives null if the cast fails, so a row must name the class its callers expect.
  static const std::vector<ComponentClass> table = {
      ComponentClass::Of<TipDialog>("Base", "TipDialog"),
      ComponentClass::Of<TreasureItem>("Base", "TreasureItem"),
      ComponentClass::Of<RoleHeadItem>("Base", "RoleHead"),
      ComponentClass::Of<TreasureGrid>("Base", "TreasureGrid"),
      ComponentClass::Of<CardItem>("Base", "CardItem"),
      ComponentClass::Of<FireItem>("Base", "FireItem"),
      ComponentClass::Of<FireItem>("Base", "SoulItem"),
      ComponentClass::Of<AttrItem>("Base", "AttrItem"),
      ComponentClass::Of<AttrItem>("MapGrid", "MonAttr"),  // the compact stats under a monster
      ComponentClass::Of<BuffItem>("Base", "BuffItem"),
      ComponentClass::Of<MoneyItem>("Base", "MoneyItem"),
      ComponentClass::Of<MoveEffect>("Base", "MoveEffect"),
      ComponentClass::Of<MoneyEft>("Base", "MoneyEft"),
      ComponentClass::Of<MapGrid>("MapGrid", "MapGridItem"),
      ComponentClass::Of<MonsterGrid>("MapGrid", "MonsterGrid"),
      ComponentClass::Of<ElementGrid>("MapGrid", "ElementGrid"),
      ComponentClass::Of<LockGrid>("MapGrid", "LockGrid"),
      ComponentClass::Of<UnitHead>("MapGrid", "UnitHead"),
      ComponentClass::Of<AnaCom>("LayerEnd", "AnaCom"),
      ComponentClass::Of<GuideItem>("Guide", "GuideItem"),
      ComponentClass::Of<SponsoredAdCom>("Ads", "SponsoredAd"),
  };
  return table;
}

void BaseUIConfig::Init() {
  ResourcesManager* res = AppMain::Inst().ResMgr();
  // Without a resource manager no package is added here, yet registration and the check still run.
  for (const std::string& pkg : SharedPackages())
    if (res) res->AddUIPackage(pkg);
  ComponentClass::RegisterAll(Components());
  std::vector<std::string> problems = BindingCheck::Run();
  if (problems.empty()) return;
  std::string text;
  // One exception carries the whole list: "a" and "b" become "a | b".
  for (auto& p : problems) text += (text.empty() ? "" : " | ") + p;
  throw platform::ContentError(text);
}

}  // namespace pelto
