#pragma once
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"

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
class RoundBtn : public ui::GButton {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  int FireNum() const { return fireNum_; }
  void SetFireNum(int v);

 private:
  int fireNum_ = 0;
  ui::GTextField* hp = nullptr;
};

}  // namespace pelto
