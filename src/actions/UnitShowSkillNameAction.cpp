#include "actions/UnitShowSkillNameAction.h"

#include <tuple>

#include "battle/BattleScreen.h"
#include "units/BaseUnitData.h"

namespace pelto {

std::shared_ptr<UnitShowSkillNameAction> UnitShowSkillNameAction::Create(const std::shared_ptr<BaseUnitData>& unit,
                                                                         const std::string& name) {
  return Make<UnitShowSkillNameAction>(unit, name);
}

void UnitShowSkillNameAction::Init() {
  Setup("UnitPlayIconAction", false, 0.1, 0.25);
  std::tie(Unit, Name) = std::any_cast<std::tuple<std::shared_ptr<BaseUnitData>, std::string>>(ActionParam);
  Add();
}

void UnitShowSkillNameAction::PlayTick() {
  BaseAction::PlayTick();
  BattleScreen* screen = BattleScreen::Get();
  if (!screen) return BattleScreen::Missing("PlaySkillNameOnGrid");
  if (Unit) screen->PlaySkillNameOnGrid(Unit->PosIndex, Name);
}

}  // namespace pelto
