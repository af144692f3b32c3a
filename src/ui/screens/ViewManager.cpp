/*
 * Opens, hides, disposes and rebuilds views by name. Show turns a request into a view name and a
 * std::any of data, which the view's PanelTable entry opens; names without an entry go to the
 * stubs if they are listed as pending. viewDic caches panels whether shown or hidden, while what
 * is on screen is read from the UI root's children and the stubs. Showing, hiding and disposing
 * all end in HoldPictures, which adjusts the images kept in memory.
 */
#include "ui/screens/ViewManager.h"

#include <algorithm>

#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/PanelTable.h"
#include "ui/screens/TipDialog.h"
#include "ui/tips/GuideItem.h"

namespace pelto {
namespace {
// The data each view's data operation is shown with.
std::any DataOf(const screen::LayerEnd& r) { return r.offer; }
std::any DataOf(const screen::CardShow& r) { return r.choice; }
std::any DataOf(const screen::CardGet& r) { return r.ids; }
std::any DataOf(const screen::Shop& r) { return r.element; }
std::any DataOf(const screen::MonTip& r) { return r.monster; }
std::any DataOf(const screen::EleTip& r) { return r.element; }
std::any DataOf(const screen::MoneyTip& r) { return r.element; }
std::any DataOf(const screen::TreasureTip& r) { return r.treasure; }
std::any DataOf(const screen::MapSkillTip& r) { return r.skillId; }
std::any DataOf(const screen::AddCard& r) { return r.card; }
std::any DataOf(const screen::AddTreasure& r) { return r.treasure; }
// Requests without an overload above land here and open with empty data. A new request that
// carries data needs its own overload, or the data is lost without a compile error.
template <class R>
std::any DataOf(const R&) {
  return {};
}
}  // namespace

void ViewManager::OnCreate() { viewDic.clear(); }

bool ViewManager::CheckViewCreated(const std::string& name) const {
  auto it = viewDic.find(name);
  return it != viewDic.end() && it->second;
}

BasePanel* ViewManager::FindView(const std::string& name) const {
  auto it = viewDic.find(name);
  return it == viewDic.end() ? nullptr : it->second.get();
}

void ViewManager::RemoveView(const std::string& name) { viewDic.erase(name); }

// Erases only if the cached panel is still this one, so an old panel going away late cannot evict
// its successor of the same name.
void ViewManager::RemoveView(const std::string& name, const BasePanel* panel) {
  auto it = viewDic.find(name);
  if (it != viewDic.end() && it->second.get() == panel) viewDic.erase(it);
}

void ViewManager::Show(const ScreenRequest& request) {
  if (const auto* tip = std::get_if<screen::Tip>(&request)) return TipDialog::CreateTipDialog(tip->text);
  // Has to run before the entry opens the view, so that a panel of another shop element is already
  // gone by then.
  if (const auto* shop = std::get_if<screen::Shop>(&request)) KeepShopOf(shop->element);
  const std::string name = ViewOf(request);
  if (const PanelEntry* entry = PanelTable::Find(name)) {
    entry->open(*this, std::visit([](const auto& r) { return DataOf(r); }, request));
    return;
  }
  if (!pending.count(name)) {
    platform::Log::Error("view " + name + " has no panel: nothing is shown");
    return;
  }
  // insert reports true only for a name not seen before, so each stubbed view is logged once.
  if (loggedStubs.insert(name).second) platform::Log::Info("view " + name + " has no panel yet; shown without one");
  stubs.Show(request);
}

void ViewManager::KeepShopOf(const WorldPtr<ElementData>& element) {
  // shopElement is held weakly: once the former element is gone, lock() gives null and the panel
  // is disposed for any new element.
  if (HasView(screen::Shop::View) && shopElement.lock() != element) DisposeView(screen::Shop::View);
  shopElement = element;
}

void ViewManager::HideView(const std::string& name) {
  if (auto it = viewDic.find(name); it != viewDic.end() && it->second) it->second->Hide();
  stubs.HideView(name);
  HoldPictures();
}

namespace {
// Where the player goes next from a view: its screen's pictures are worth
// decoding while this one is up (entering a battle would otherwise wait for
// thirty of them).
const std::map<std::string, std::vector<std::string>>& NextViews() {
  static const std::map<std::string, std::vector<std::string>> next = {
      {"Main", {"RoleSelect"}},
      {"RoleSelect", {"Battle"}},
  };
  return next;
}

void AddPackageOf(const std::string& view, std::set<std::string>& packages) {
  if (const PanelEntry* entry = PanelTable::Find(view)) packages.insert(entry->binding().Package());
}
}  // namespace

void ViewManager::ViewShown() { HoldPictures(); }

// Works out the wanted packages afresh from the shown views and their next views. With only "Main"
// up these are the packages of Main and RoleSelect; Battle's joins once RoleSelect is shown.
void ViewManager::HoldPictures() {
  std::set<std::string> wanted;
  for (const std::string& view : ShownViews()) {
    AddPackageOf(view, wanted);
    if (auto it = NextViews().find(view); it != NextViews().end())
      for (const std::string& next : it->second) AddPackageOf(next, wanted);
  }
  // Unwanted images are let go before new ones are loaded, so both sets need not be held at once.
  std::erase_if(heldPictures, [&wanted](const auto& held) { return !wanted.contains(held.first); });
  for (const std::string& pkg : wanted) {
    if (heldPictures.contains(pkg)) continue;
    // Only packages already loaded (start-up loads them all for its check).
    if (ui::UIPackage* p = ui::UIPackage::GetByName(pkg)) heldPictures[pkg] = p->LoadAllImages();
  }
}

void ViewManager::DisposeView(const std::string& name) {
  if (auto it = viewDic.find(name); it != viewDic.end() && it->second) {
    auto panel = it->second;  // Dispose drops the cache entry
    panel->Dispose();
    viewDic.erase(name);
  }
  stubs.DisposeView(name);
  HoldPictures();
}

// Hidden cached views are simply disposed and get built when next opened. Shown ones are disposed
// and reopened at once, except those that take data, which could not be reopened without it and
// are only shown again.
void ViewManager::RebuildViews() {
  const std::vector<std::string> shown = ShownViews();
  std::vector<std::string> cached;
  // The names are collected first because DisposeView erases from viewDic, which must not happen
  // while iterating over it.
  for (const auto& [name, panel] : viewDic)
    if (panel) cached.push_back(name);
  for (const std::string& name : cached)
    if (std::find(shown.begin(), shown.end(), name) == shown.end()) DisposeView(name);
  // ShownViews lists panels from bottom to top, so reopening them in that order restores the
  // stacking.
  for (const std::string& name : shown) {
    const PanelEntry* entry = PanelTable::Find(name);
    if (!entry) continue;
    if (entry->takesData) {
      if (BasePanel* panel = FindView(name)) panel->Show();  // back on top of the views rebuilt below it
      continue;
    }
    DisposeView(name);
    entry->open(*this, {});
  }
}

void ViewManager::BattleViewsDisposed() { GuideItem::CloseAll(); }

bool ViewManager::HasView(const std::string& name) const { return CheckViewCreated(name) || stubs.HasView(name); }

bool ViewManager::IsShown(const std::string& name) const {
  auto shown = ShownViews();
  return std::find(shown.begin(), shown.end(), name) != shown.end();
}

std::vector<std::string> ViewManager::ShownViews() const {
  std::vector<std::string> names;
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = 0; i < root.NumChildren(); ++i)
    if (auto* panel = dynamic_cast<BasePanel*>(root.GetChildAt(i))) names.push_back(panel->PanelName());
  names.insert(names.end(), stubs.ShownViews().begin(), stubs.ShownViews().end());
  return names;
}

// Only the topmost panel is asked. Its answer is returned even when false, and panels below it are
// not tried.
bool ViewManager::EscapeTop() {
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = root.NumChildren() - 1; i >= 0; --i) {
    auto* panel = dynamic_cast<BasePanel*>(root.GetChildAt(i));
    if (!panel) continue;
    // Keeps the panel alive through OnEscape, which may take it off the screen and out of the
    // cache.
    auto keep = panel->Self();
    return panel->OnEscape();
  }
  return false;
}

}  // namespace pelto
