#pragma once
#include <any>
#include <string>
#include <vector>

#include "app/Manager.h"

namespace pelto {

// Keeps the screens by view name. Until the panels are built, a view that is
// asked for is recorded as shown (so the flow and the driver can see which
// screen waits) and the missing panel is logged once per name.
class ViewManager : public Manager {
 public:
  void OnCreate() override;

  // Fetches the view and shows it; data goes to the view's data operation
  // (LayerEnd's card and treasure lists, a tip's unit).
  void ShowView(const std::string& name, std::any data = {});
  void HideView(const std::string& name);
  // Disposes a view that has been created; nothing when it has not.
  void DisposeView(const std::string& name);
  bool HasView(const std::string& name) const;
  bool IsShown(const std::string& name) const;
  // Names of the shown views, bottom to top.
  const std::vector<std::string>& ShownViews() const { return shown; }
  // The data the view was last shown with (empty when none).
  const std::any& ViewData(const std::string& name) const;

 private:
  struct Entry {
    std::string name;
    std::any data;
  };
  std::vector<Entry> views;  // created views, in creation order
  std::vector<std::string> shown;
};

}  // namespace pelto
