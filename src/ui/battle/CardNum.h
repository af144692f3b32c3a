#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "ui/battle/LongPressWatch.h"

namespace pelto {

class ComponentBinding;

// A pile counter: 0 the draw pile, 1 the discard pile. A tap lists the pile.
class CardNum : public ui::GButton {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetType(int type);
  void SetCount(int n);
  int btnType = 0;

 private:
  ui::Controller* c1 = nullptr;
  ui::GTextField* num = nullptr;
};

// The end-of-round button, showing the hit points the round's end will cost.
// A long press explains that cost ("RoundTip"); the press is no tap then.
// Disabled outside the role's turn, it only greys: it still takes the long
// press, and a tap on it says why nothing happens.
class RoundBtn : public ui::GButton {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;
  int FireNum() const { return fireNum_; }
  void SetFireNum(int v);
  void SetEnabled(bool v) override;
  bool IsOn() const { return on_; }
  // True when the click now ending a press was a long press.
  bool TakeLongPress() { return press.TakeLongPress(); }

 private:
  void ShowCostTip();
  int fireNum_ = 0;
  bool on_ = true;
  LongPressWatch press;
  ui::GTextField* hp = nullptr;
};

}  // namespace pelto
