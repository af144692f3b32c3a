#pragma once
#include "platform/ui/GGraph.h"
#include "ui/screens/BasePanel.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

// A popup of the "Tips" package. Its backdrop "mask" disposes it; a tip that
// closes on any tap also hides when its content is tapped (after a button's
// own action, since the click bubbles up from the button).
class TipPanel : public BasePanel {
 public:
  void OnInit() override;
  bool OnEscape() override;

 protected:
  // The player closed the tip (its backdrop, a tap, Escape).
  virtual void OnPlayerClose() {}
  enum class Closing { MaskOnly, AnyTap };
  // Sets the names from the binding and builds the content.
  void Open(const char* view, const ComponentBinding& binding, Closing closing);
  // The backdrop's binding entry, for a concrete tip's own table.
  template <class T>
  static ComponentBinding::Entry Mask() {
    return ComponentBinding::Child("mask", static_cast<ui::GGraph * T::*>(&TipPanel::bgmask));
  }

  ui::GGraph* bgmask = nullptr;

 private:
  Closing closing_ = Closing::MaskOnly;
};

}  // namespace pelto
