#pragma once
#include <memory>

#include "platform/ui/GComponent.h"

namespace pelto::ui {

// A window on the root holding one content pane. Show() puts it on top of
// the root; the first show runs Init(), which calls OnInit() once; each show
// then calls DoShowAnimation(), whose default is OnShown(). Hide() calls
// DoHideAnimation(), whose default is HideImmediately() (taken off the root,
// then OnHide()). A game window overrides the hooks and may call Init()
// itself to build at once.
class GWindow : public GComponent {
 public:
  GWindow();
  ~GWindow() override;

  GComponent* ContentPane() const { return content_.get(); }
  std::shared_ptr<GComponent> ContentPanePtr() const { return content_; }
  void SetContentPane(std::shared_ptr<GComponent> c);

  void Show();
  void Hide();
  void HideImmediately();
  bool IsShowing() const;
  bool Inited() const { return inited_; }
  void Init();
  // Window and content take the root's full size.
  void MakeFullScreen() override;

  void Dispose() override;

  virtual void OnInit() {}
  virtual void OnShown() {}
  virtual void OnHide() {}
  virtual void DoShowAnimation() { OnShown(); }
  virtual void DoHideAnimation() { HideImmediately(); }

 private:
  std::shared_ptr<GComponent> content_;
  bool inited_ = false;
  bool initing_ = false;
};

}  // namespace pelto::ui
