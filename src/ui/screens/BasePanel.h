#pragma once
#include <string>

#include "platform/ui/GWindow.h"

namespace pelto {

// A screen or popup: a window whose content is one component of a UI
// package. A concrete panel sets its names and ShowType in its constructor
// and calls CreateUI at once, so constructing it builds and binds it:
// constructor -> CreateUI -> setItemExtension -> content -> OnInit. Each show
// runs OnShown (and scales a popup in from 0.5 over 0.2 s about its centre);
// hiding keeps it with its bindings; Dispose destroys it and drops it from
// the view manager's cache.
class BasePanel : public ui::GWindow {
 public:
  enum { ShowPage = 0, ShowPopup = 1 };
  static constexpr float PopupScaleFrom = 0.5f;
  static constexpr float PopupScaleTime = 0.2f;

  const std::string& PanelName() const { return panelName; }
  void SetPanelName(const std::string& v) { panelName = v; }
  bool IsInited() const { return isInited; }
  int ShowType = ShowPage;

  // Builds the content (a panel without package or component logs and stays empty).
  void CreateUI();

  void Dispose() override;
  void OnInit() override;
  void OnShown() override;
  void DoShowAnimation() override;
  void DoHideAnimation() override;
  // Registers component classes of the panel's own package; runs before the
  // content is built.
  virtual void setItemExtension() {}

  // The Escape key on the top panel: a popup hides by default; a page stays.
  // True when the key was used.
  virtual bool OnEscape();

 protected:
  std::string panelName;
  std::string pkgName;
  std::string objName;

 private:
  bool isInited = false;
};

}  // namespace pelto
