#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Manager.h"
#include "platform/Log.h"
#include "ui/screens/BasePanel.h"

namespace pelto {

// Keeps at most one live panel per view name: created on the first GetView,
// cached while shown or hidden, dropped when the panel is disposed.
//
// The model opens screens by name through ShowView (the panel table says
// which class and which data operation serve a name). A name that has no
// panel class yet is recorded as shown without one, logged once, so the run
// flow and the driver still see which screen waits.
class ViewManager : public Manager {
 public:
  void OnCreate() override;

  // The cached panel of `name`, or a new T built now and cached. A cached
  // panel of another class is a cast error: logged, null.
  template <class T>
  T* GetView(const std::string& name) {
    auto it = viewDic.find(name);
    if (it != viewDic.end() && it->second) {
      T* t = dynamic_cast<T*>(it->second.get());
      if (!t) platform::Log::Error("view " + name + " is cached as another panel class");
      return t;
    }
    auto panel = std::make_shared<T>();
    panel->SetPanelName(name);
    viewDic[name] = panel;
    return panel.get();
  }
  bool CheckViewCreated(const std::string& name) const;
  // The cached panel of `name`, or null (nothing is built).
  BasePanel* FindView(const std::string& name) const;
  // Drops the cache entry of `name` (nothing when absent).
  void RemoveView(const std::string& name);
  // As RemoveView, only while `name` caches exactly `panel`.
  void RemoveView(const std::string& name, const BasePanel* panel);

  // --- opening by name (the model's side) ---
  // Fetches the view and shows it; data goes to the view's data operation.
  void ShowView(const std::string& name, std::any data = {});
  void HideView(const std::string& name);
  // Disposes a view that has been created; nothing when it has not.
  void DisposeView(const std::string& name);
  bool HasView(const std::string& name) const;
  bool IsShown(const std::string& name) const;
  // Names of the shown views, bottom to top.
  std::vector<std::string> ShownViews() const;
  // The data a view without a panel class was last shown with (empty when none).
  const std::any& ViewData(const std::string& name) const;
  // The Escape key: the topmost shown panel that takes it (a popup closes).
  bool EscapeTop();

 private:
  std::map<std::string, std::shared_ptr<BasePanel>> viewDic;
  struct Stub {
    std::string name;
    std::any data;
  };
  std::vector<Stub> stubs;            // views without a panel class, in creation order
  std::vector<std::string> stubShown;  // of those, the shown ones
};

}  // namespace pelto
