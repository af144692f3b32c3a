#pragma once
#include <any>
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "ui/tips/TipPanel.h"

namespace pelto {

struct ComponentClass;
class MonSkillItem;
class MonsterData;
class UnitHead;

// "MonTip": a monster's picture, name, hit points and attack, its attack
// skill and its other skills. Any tap closes it.
class MonsterTip final : public TipPanel {
 public:
  // Hit points, then attack.
  static constexpr int attrs[] = {2, 3};

  MonsterTip();
  static const ComponentBinding& Binding();
  static const std::vector<ComponentClass>& ItemClasses();
  void setItemExtension() override;
  void OnInit() override;

  // The request's WorldPtr<MonsterData>.
  void ShowWithData(const std::any& data);
  void ShowByData(const WorldPtr<MonsterData>& mon);

 private:
  ui::GTextField* nametext = nullptr;
  UnitHead* head = nullptr;
  ui::GList* attrGlist = nullptr;
  ui::GList* skillGlist = nullptr;
  MonSkillItem* atkskill = nullptr;
  ui::GTextField* skilllabel = nullptr;
  WorldPtr<MonsterData> mondata;
};

}  // namespace pelto
