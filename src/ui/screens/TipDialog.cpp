/*
 * Builds a notice, puts it on the UI root and disposes it when its transition ends. Callers get no
 * handle back, so a tip cannot be changed or closed by them once it is up.
 */
#include "ui/screens/TipDialog.h"

#include "platform/Log.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& TipDialog::Binding() {
  static const ComponentBinding b{"Base",
                                  "TipDialog",
                                  {ComponentBinding::Child("tip", &TipDialog::tip),
                                   ComponentBinding::Trans("t0", &TipDialog::t0)}};
  return b;
}

void TipDialog::OnConstruct() {
  Binding().Apply(*this, *this);
  SetTouchable(false);
}

void TipDialog::CreateTipDialog(const std::string& msg) {
  auto obj = ui::UIPackage::CreateObject("Base", "TipDialog");
  // Null both when no object was created and when the component is not bound to this class.
  auto* dialog = dynamic_cast<TipDialog*>(obj.get());
  if (!dialog) {
    platform::Log::Error("tip not shown (no TipDialog component): " + msg);
    return;
  }
  if (dialog->tip) dialog->tip->SetText(msg);
  ui::GRoot& root = ui::GRoot::Inst();
  root.AddChild(obj);
  dialog->SetY(root.Height() / 3);
  // The callback is handed to the dialog's own transition, so it holds the dialog weakly and does
  // not prolong its life.
  std::weak_ptr<ui::GObject> weak = obj;
  auto done = [weak] {
    if (auto o = weak.lock()) o->Dispose();
  };
  if (dialog->t0) dialog->t0->Play(done);
  else done();
}

}  // namespace pelto
