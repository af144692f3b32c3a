/*
 * Fills a list row with a skill's name and description.
 */
#include "ui/tips/MonSkillItem.h"

#include "config/ConfigManager.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& MonSkillItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "MonSkillItem",
                   {B::Child("nameText", &MonSkillItem::nameText), B::Child("descText", &MonSkillItem::descText)}};
  return b;
}

void MonSkillItem::OnConstruct() { Binding().Apply(*this, *this); }

// Both texts are written even for an unknown id, because a row taken from a list's pool may still
// hold another skill's words.
void MonSkillItem::SetData(int skillId) {
  const SkillTemp* t = ConfigManager::Registered().SkillConfig.Get(skillId);
  if (nameText) nameText->SetText(t ? t->name : "");
  if (descText) descText->SetText(t ? SkillTemp::GetDesc(skillId) : "");
}

}  // namespace pelto
