#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Manager.h"
#include "battle/ScreenRecorder.h"
#include "battle/Screens.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "ui/screens/BasePanel.h"
#include "ui/screens/PanelTable.h"

namespace pelto {

// Keeps at most one live panel per view name: created on the first GetView,
// cached while shown or hidden, dropped when the panel is disposed.
//
// The rules open screens by typed request (Screens): each request names its
// view, and the panel table says which class and which data operation serve
// that name. A view still waiting for its panel class (the table's pending
// list) goes to a ScreenRecorder, logged once, so the run flow and the driver
// still see which screen waits; any other view without a panel is an error,
// shows nothing and is not listed as shown.
class ViewManager : public Manager, public Screens {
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

  // --- the screens the rules ask for ---
  // Fetches the request's view and shows it; the request's data goes to the
  // view's data operation. A tip goes to TipDialog.
  void Show(const ScreenRequest& request) override;
  void HideView(const std::string& name) override;
  // Disposes a view that has been created; nothing when it has not.
  void DisposeView(const std::string& name) override;
  // The hints left open point at the battle's controls: they close with it.
  void BattleViewsDisposed() override;
  bool HasView(const std::string& name) const;
  bool IsShown(const std::string& name) const;
  // Names of the shown views, bottom to top.
  std::vector<std::string> ShownViews() const;
  // The views without a panel class: what they were shown with, the waiting card choice.
  ScreenRecorder& Recorder() { return stubs; }
  // A panel was shown. The pictures of the shown views' packages, and of
  // those of the views the player most likely opens next from them, are
  // held (decoded ahead by the window) until no shown view wants them.
  void ViewShown();
  // Every panel built again from its package and the tables (their texts
  // after a language switch): a shown view that needs no request data is
  // disposed and opened anew in its place; one opened with data stays and
  // keeps its place above those below it; a cached view not shown is dropped,
  // to be built when it is next opened.
  void RebuildViews();
  // The Escape key: the topmost shown panel that takes it (a popup closes).
  bool EscapeTop();
  // Test hook: the views recorded without a panel (default: the panel
  // table's pending list).
  void SetPendingViews(std::set<std::string> views) { pending = std::move(views); }

 private:
  std::map<std::string, std::shared_ptr<BasePanel>> viewDic;
  // The shop screen keeps the wares of the shop it was built for; another
  // shop element gets a fresh one.
  void KeepShopOf(const WorldPtr<ElementData>& element);
  WorldWeakPtr<ElementData> shopElement;  // the element the shop view was last asked for

  ScreenRecorder stubs;               // views without a panel class
  std::set<std::string> loggedStubs;  // their names, logged once
  std::set<std::string> pending = PanelTable::PendingViews();
  void HoldPictures();
  std::map<std::string, std::vector<std::shared_ptr<platform::Asset>>> heldPictures;  // by package
};

}  // namespace pelto
