#include "actions/UnitShowSkillNameAction.h"

#include "actions/ScreenPos.h"
#include "battle/BattleScreen.h"
#include "units/BaseUnitData.h"

namespace pelto {

WorldPtr<UnitShowSkillNameAction> UnitShowSkillNameAction::Create(const WorldPtr<BaseUnitData>& unit,
                                                                  const std::string& name) {
  auto act = MakeWorldPtr<UnitShowSkillNameAction>();
  act->Unit = unit;
  act->Name = name;
  return Start(act);
}

void UnitShowSkillNameAction::Init() {
  Setup("UnitPlayIconAction", false, 0.1, 0.25);
  TickUnseen(*this);
  Add();
}

void UnitShowSkillNameAction::PlayTick() {
  BaseAction::PlayTick();
  BattleScreen* screen = BattleScreen::Get();
  if (!screen) return BattleScreen::Missing("PlaySkillNameOnGrid");
  if (Unit) screen->PlaySkillNameOnGrid(Unit->PosIndex, Name);
}

}  // namespace pelto
