/*
 * Maps each view name to what is needed to build and show its panel. The Panel template makes an
 * entry from a panel class, finding out at compile time which optional operations the class has,
 * so a new screen needs one more line in the table and no code of its own. All builds the table
 * once, and Find searches it by name.
 */
#include "ui/screens/PanelTable.h"

#include "ui/battle/BattlePanel.h"
#include "ui/screens/AddItemPanels.h"
#include "ui/screens/CardGetPanel.h"
#include "ui/screens/CardShowPanel.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/GameMenuPanel.h"
#include "ui/screens/HandBookPanel.h"
#include "ui/screens/HistoryPanel.h"
#include "ui/screens/LayerEndPanel.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/RankPanel.h"
#include "ui/screens/RankRoleInfoPanel.h"
#include "ui/screens/RebornPanel.h"
#include "ui/screens/RoleSelectPanel.h"
#include "ui/screens/RunEndPanel.h"
#include "ui/screens/SetPanel.h"
#include "ui/screens/ShopPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"
#include "ui/tips/ElementTips.h"
#include "ui/tips/InfoTips.h"
#include "ui/tips/KillTip.h"
#include "ui/tips/MonsterTip.h"
#include "ui/tips/TreasureTip.h"

namespace pelto {
namespace {

// A panel with a data operation `ShowWithData(const std::any&)` gets the
// data of the request it was asked with (and shows itself); any other is simply shown.
template <class T>
PanelEntry Panel(const char* view) {
  // The lambda keeps its own copy of the name, so it does not depend on how long the caller's
  // pointer lives. When GetView gives no panel, the request does nothing.
  PanelEntry e{view, &T::Binding, nullptr, [name = std::string(view)](ViewManager& views, const std::any& data) {
                 T* panel = views.GetView<T>(name);
                 if (!panel) return;
                 // Settled for each class when it is compiled: LayerEndPanel has ShowWithData and
                 // gets the data, while HistoryPanel has none and is just shown, its data ignored.
                 // A ShowWithData must therefore show the panel itself, as Show is not called for
                 // it.
                 if constexpr (requires { panel->ShowWithData(data); }) panel->ShowWithData(data);
                 else panel->Show();
               }};
  // Set only for classes that declare ItemClasses, such as HistoryPanel; MainPanel declares none
  // and its entry has no item classes.
  if constexpr (requires { T::ItemClasses(); }) e.itemClasses = &T::ItemClasses;
  // The same test as in the lambda above, kept as a flag so that it can be read without opening
  // the panel. If one changes, the other has to follow.
  e.takesData = requires(T * p, const std::any& d) { p->ShowWithData(d); };
  return e;
}

}  // namespace

const std::vector<PanelEntry>& PanelTable::All() {
  // Built on the first call and constant from then on, so references to it and pointers to its
  // entries stay valid until the program ends.
  static const std::vector<PanelEntry> table = {
      Panel<MainPanel>(ViewName::Main),
      Panel<RoleSelectPanel>(ViewName::RoleSelect),
      Panel<SetPanel>(ViewName::Set),
      Panel<GameMenuPanel>(ViewName::GameMenu),
      Panel<HistoryPanel>(ViewName::History),
      Panel<BattlePanel>(ViewName::Battle),
      Panel<RebornPanel>(ViewName::Reborn),
      Panel<DeadPanel>(ViewName::Dead),
      Panel<GameEndPanel>(ViewName::GameEnd),
      Panel<LayerEndPanel>(ViewName::LayerEnd),
      Panel<ShopPanel>(ViewName::Shop),
      Panel<CardGetPanel>(ViewName::CardGet),
      Panel<CardShowPanel>(ViewName::CardShow),
      Panel<CardTempShowPanel>(ViewName::CardTempShow),
      Panel<AddCardPanel>(ViewName::AddCard),
      Panel<AddTreasurePanel>(ViewName::AddTreasure),
      Panel<HandBookPanel>(ViewName::HandBook),
      Panel<RankPanel>(ViewName::Rank),
      Panel<RankRoleInfoPanel>(ViewName::RankRoleInfo),
      Panel<MonsterTip>(ViewName::MonTip),
      Panel<ElementTip>(ViewName::EleTip),
      Panel<MoneyTip>(ViewName::MoneyTip),
      Panel<TreasureTip>(ViewName::TreasureTip),
      Panel<KillTip>(ViewName::KillTip),
      Panel<MapSkillTip>(ViewName::MapSkillTip),
      Panel<RoundTip>(ViewName::RoundTip),
  };
  return table;
}

const std::set<std::string>& PanelTable::PendingViews() {
  static const std::set<std::string> pending;  // every view has its panel
  return pending;
}

// The name has to match exactly, case included; an unknown one gives null, which the caller must
// check for. The search goes through the table in order, which is cheap for a list this short.
const PanelEntry* PanelTable::Find(const std::string& view) {
  for (const PanelEntry& e : All())
    if (e.view == view) return &e;
  return nullptr;
}

}  // namespace pelto
