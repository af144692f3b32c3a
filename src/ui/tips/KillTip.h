#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "ui/tips/TipPanel.h"

namespace pelto {

class KillItem;

// "KillTip": the kill skill a full soul gauge strikes, with the strike
// button (enabled only with a full gauge and no kill skill active) and a
// new kill skill by rewarded video. A line says why striking is not possible
// yet. Closes through its backdrop and its two buttons only.
class KillTip final : public TipPanel {
 public:
  KillTip();
  static const ComponentBinding& Binding();
  void OnInit() override;
  void OnShown() override;

 private:
  void clickStrike();
  void clickAdRefresh();
  KillItem* kitem = nullptr;
  ui::GTextField* desctext = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GTextField* status = nullptr;
  ui::GButton* okbtn = nullptr;
  ui::GButton* adrefresh = nullptr;
};

}  // namespace pelto
