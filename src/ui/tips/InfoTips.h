#pragma once
#include <any>
#include <string>

#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "ui/tips/TipPanel.h"

namespace pelto {

// A name, a picture and a description; closes through its backdrop only.
class InfoTip : public TipPanel {
 public:
  void OnInit() override;

 protected:
  static const ComponentBinding& InfoBinding();
  void ShowInfo(const std::string& name, const std::string& icon, const std::string& desc);

 private:
  ui::GTextField* nametext = nullptr;
  ui::GTextField* desctext = nullptr;
  ui::GLoader* icon = nullptr;
};

// "MapSkillTip": the layer's map skill.
class MapSkillTip final : public InfoTip {
 public:
  MapSkillTip();
  static const ComponentBinding& Binding() { return InfoBinding(); }
  // The request's map skill id (int).
  void ShowWithData(const std::any& data);
  void ShowBySkill(int skillId);
};

// "RoundTip": what ending the round costs (a long press of End Round).
class RoundTip final : public InfoTip {
 public:
  RoundTip();
  static const ComponentBinding& Binding() { return InfoBinding(); }
  // The hit points the round's end takes.
  void ShowByCost(int hp);
};

}  // namespace pelto
