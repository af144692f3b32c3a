#pragma once
#include <string>

#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// The short floating notice ("Base"/"TipDialog"): shown for the length of its
// transition "t0", then gone. It takes no touches.
class TipDialog : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  // A new tip with msg on top of the UI root, a third of the way down.
  // Tips in quick succession overlap.
  static void CreateTipDialog(const std::string& msg);

 private:
  ui::GTextField* tip = nullptr;
  ui::Transition* t0 = nullptr;
};

}  // namespace pelto
