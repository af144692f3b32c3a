#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// A skill's name and description ("Tips"/"MonSkillItem").
class MonSkillItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  // The skill row `skillId`; nothing shown for an unknown id.
  void SetData(int skillId);

 private:
  ui::GTextField* nameText = nullptr;
  ui::GTextField* descText = nullptr;
};

}  // namespace pelto
