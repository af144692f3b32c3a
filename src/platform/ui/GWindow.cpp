/*
 * Ties a window to its content pane and leaves showing and hiding to GRoot. A window counts as
 * showing exactly while the root is its parent.
 */
#include "platform/ui/GWindow.h"

#include "platform/ui/GRoot.h"

namespace pelto::ui {

GWindow::GWindow() = default;
GWindow::~GWindow() = default;

void GWindow::SetContentPane(std::shared_ptr<GComponent> c) {
  if (c == content_) return;
  if (content_) RemoveChild(content_.get());
  content_ = std::move(c);
  if (!content_) return;
  // Index 0 puts the pane beneath the window's other children.
  AddChildAt(content_, 0);
  SetSize(content_->Width(), content_->Height());
}

void GWindow::Show() { GRoot::Inst().ShowWindow(this); }
void GWindow::Hide() { GRoot::Inst().HideWindow(this); }
void GWindow::HideImmediately() { GRoot::Inst().HideWindowImmediately(this); }

bool GWindow::IsShowing() const { return Parent() == &GRoot::Inst(); }

void GWindow::Init() {
  // initing_ stops a second run when OnInit() itself leads back here.
  if (inited_ || initing_) return;
  initing_ = true;
  OnInit();
  initing_ = false;
  inited_ = true;
}

void GWindow::MakeFullScreen() {
  GObject::MakeFullScreen();
  if (content_) content_->MakeFullScreen();
}

void GWindow::Dispose() {
  if (IsDisposed()) return;
  // Holds a reference, so leaving the parent cannot destroy the window halfway through.
  auto keep = Self();
  if (IsShowing()) RemoveFromParent();
  content_.reset();
  inited_ = false;
  GComponent::Dispose();
}

}  // namespace pelto::ui
