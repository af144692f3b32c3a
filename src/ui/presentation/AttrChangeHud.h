#pragma once
#include <string>

#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"
#include "ui/presentation/PooledItem.h"

namespace pelto {

class ComponentBinding;

// A floating attribute change ("+1" over "Armour"). Pooled over a monster
// cell in the HUD layer, or one-shot on the role's portrait.
class AttrChangeHud : public PooledItem {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  // Pooled: a monster's change, always rising ("up").
  void SetData(int key, int value, const ui::GObject& owner);
  // One-shot: the role's change, rising on a gain, sinking on a loss.
  void SetRoleData(int key, int value, ui::GComponent& owner);

  std::string Shown() const;
  // The transition last played ("up" or "down").
  const std::string& Played() const { return played; }

 private:
  void setText(int key, int value);
  void Play(ui::Transition* t);

  ui::GTextField* attrText = nullptr;
  ui::GTextField* numText = nullptr;
  ui::Transition* upTrans = nullptr;
  ui::Transition* downTrans = nullptr;
  std::string played;
};

}  // namespace pelto
