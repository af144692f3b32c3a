#include "ui/screens/ViewManager.h"

#include <algorithm>
#include <set>

#include "platform/ui/GRoot.h"
#include "ui/screens/PanelTable.h"

namespace pelto {

void ViewManager::OnCreate() {
  viewDic.clear();
  stubs.clear();
  stubShown.clear();
}

bool ViewManager::CheckViewCreated(const std::string& name) const {
  auto it = viewDic.find(name);
  return it != viewDic.end() && it->second;
}

BasePanel* ViewManager::FindView(const std::string& name) const {
  auto it = viewDic.find(name);
  return it == viewDic.end() ? nullptr : it->second.get();
}

void ViewManager::RemoveView(const std::string& name) { viewDic.erase(name); }

void ViewManager::RemoveView(const std::string& name, const BasePanel* panel) {
  auto it = viewDic.find(name);
  if (it != viewDic.end() && it->second.get() == panel) viewDic.erase(it);
}

void ViewManager::ShowView(const std::string& name, std::any data) {
  if (const PanelEntry* entry = PanelTable::Find(name)) {
    entry->open(*this, data);
    return;
  }
  static std::set<std::string> logged;
  if (logged.insert(name).second) platform::Log::Info("view " + name + " has no panel yet; shown without one");
  auto it = std::find_if(stubs.begin(), stubs.end(), [&](const Stub& s) { return s.name == name; });
  if (it == stubs.end()) stubs.push_back({name, std::move(data)});
  else it->data = std::move(data);
  stubShown.erase(std::remove(stubShown.begin(), stubShown.end(), name), stubShown.end());
  stubShown.push_back(name);
}

void ViewManager::HideView(const std::string& name) {
  if (auto it = viewDic.find(name); it != viewDic.end() && it->second) it->second->Hide();
  stubShown.erase(std::remove(stubShown.begin(), stubShown.end(), name), stubShown.end());
}

void ViewManager::DisposeView(const std::string& name) {
  if (auto it = viewDic.find(name); it != viewDic.end() && it->second) {
    auto panel = it->second;  // Dispose drops the cache entry
    panel->Dispose();
    viewDic.erase(name);
  }
  stubShown.erase(std::remove(stubShown.begin(), stubShown.end(), name), stubShown.end());
  stubs.erase(std::remove_if(stubs.begin(), stubs.end(), [&](const Stub& s) { return s.name == name; }), stubs.end());
}

bool ViewManager::HasView(const std::string& name) const {
  return CheckViewCreated(name) ||
         std::any_of(stubs.begin(), stubs.end(), [&](const Stub& s) { return s.name == name; });
}

bool ViewManager::IsShown(const std::string& name) const {
  auto shown = ShownViews();
  return std::find(shown.begin(), shown.end(), name) != shown.end();
}

std::vector<std::string> ViewManager::ShownViews() const {
  std::vector<std::string> names;
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = 0; i < root.NumChildren(); ++i)
    if (auto* panel = dynamic_cast<BasePanel*>(root.GetChildAt(i))) names.push_back(panel->PanelName());
  names.insert(names.end(), stubShown.begin(), stubShown.end());
  return names;
}

const std::any& ViewManager::ViewData(const std::string& name) const {
  static const std::any none;
  for (auto& s : stubs)
    if (s.name == name) return s.data;
  return none;
}

bool ViewManager::EscapeTop() {
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = root.NumChildren() - 1; i >= 0; --i) {
    auto* panel = dynamic_cast<BasePanel*>(root.GetChildAt(i));
    if (!panel) continue;
    auto keep = panel->Self();
    return panel->OnEscape();
  }
  return false;
}

}  // namespace pelto
