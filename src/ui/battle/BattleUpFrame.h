/*
 * Declares a component that keeps plain pointers to its child views, all null until construction
 * binds them, and whose private handlers share the event callback signature, so that gold and
 * score can be redrawn without a full Refresh.
 */
#pragma once
#include "app/GEventCenter.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;
class MoneyItem;

// The top frame: run gold, layer, difficulty, score, map skill, save button.
class BattleUpFrame : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void Dispose() override;
  void Refresh();

 private:
  void OnGold(const GEvent& e);
  void OnScore(const GEvent& e);
  void ClickMapSkill();

  MoneyItem* golditem = nullptr;
  ui::GTextField* layer = nullptr;
  ui::GButton* setbtn = nullptr;
  ui::GButton* mapskill = nullptr;
  ui::GTextField* score = nullptr;
  ui::Controller* c1 = nullptr;
};

}  // namespace pelto
