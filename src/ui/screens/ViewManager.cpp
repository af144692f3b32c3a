#include "ui/screens/ViewManager.h"

#include <algorithm>
#include <set>

#include "platform/Log.h"

namespace pelto {

void ViewManager::OnCreate() { platform::Log::Info("ViewManager started"); }

void ViewManager::ShowView(const std::string& name, std::any data) {
  static std::set<std::string> logged;
  if (logged.insert(name).second) platform::Log::Info("view " + name + " has no panel yet; shown without one");
  auto it = std::find_if(views.begin(), views.end(), [&](const Entry& e) { return e.name == name; });
  if (it == views.end()) {
    views.push_back({name, std::move(data)});
  } else {
    it->data = std::move(data);
  }
  shown.erase(std::remove(shown.begin(), shown.end(), name), shown.end());
  shown.push_back(name);
}

void ViewManager::HideView(const std::string& name) {
  shown.erase(std::remove(shown.begin(), shown.end(), name), shown.end());
}

void ViewManager::DisposeView(const std::string& name) {
  HideView(name);
  views.erase(std::remove_if(views.begin(), views.end(), [&](const Entry& e) { return e.name == name; }), views.end());
}

bool ViewManager::HasView(const std::string& name) const {
  return std::any_of(views.begin(), views.end(), [&](const Entry& e) { return e.name == name; });
}

bool ViewManager::IsShown(const std::string& name) const {
  return std::find(shown.begin(), shown.end(), name) != shown.end();
}

const std::any& ViewManager::ViewData(const std::string& name) const {
  static const std::any none;
  for (auto& e : views)
    if (e.name == name) return e.data;
  return none;
}

}  // namespace pelto
