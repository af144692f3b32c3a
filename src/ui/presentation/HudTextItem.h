#pragma once
#include <string>

#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"
#include "ui/presentation/PooledItem.h"

namespace pelto {

class ComponentBinding;
class Damage;

// A floating damage, heal or action-count number. Pooled ones float over a
// map cell in the centre frame's HUD layer and return to the pool when
// "play" ends; one-shot ones float on the role's portrait and destroy
// themselves.
class HudTextItem : public PooledItem {
 public:
  // Pages of "c1": damage types 0-3, then these.
  static constexpr int PageMiss = 4;
  static constexpr int PageAct = 5;
  // The drift of the end point: x drawn from 0..MaxDrift, y fixed.
  static constexpr int MaxDrift = 120;
  static constexpr float Rise = -60;

  static const ComponentBinding& Binding();
  void OnConstruct() override;

  bool OnesHud() const { return onesHud; }

  // Pooled: a number at the owner cell's position in the HUD layer.
  void SetData(const Damage& dmg, const ui::GObject& owner);
  // One-shot: a number on the role's portrait, as its child.
  void SetRoleData(const Damage& dmg, ui::GComponent& owner);
  // Pooled: a monster's action count changed by num.
  void PlayMaxAct(int num, const ui::GObject& owner);

  // "+n" for a gain, n in decimal otherwise (0 shows as 0).
  static std::string SignedNum(int n);

  std::string Shown() const { return hudText ? hudText->Text() : std::string(); }
  int ColourPage() const;
  int CritPage() const;

 private:
  void changeCol(const Damage& dmg);
  void setText(const Damage& dmg);
  void randomEndPos();

  ui::GTextField* hudText = nullptr;
  ui::Controller* colCon = nullptr;
  ui::Controller* critCon = nullptr;
  ui::Transition* playTrans = nullptr;
};

}  // namespace pelto
