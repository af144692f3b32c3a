#include "actions/UnitChangeAttrAction.h"

#include <tuple>

#include "battle/BattleScreen.h"
#include "units/BattleUnitData.h"
#include "units/UnitConst.h"

namespace pelto {

std::shared_ptr<UnitChangeAttrAction> UnitChangeAttrAction::Create(const std::shared_ptr<BattleUnitData>& unit,
                                                                   int key, int num, bool anim) {
  if (num == 0) return nullptr;
  return Make<UnitChangeAttrAction>(unit, key, num, anim);
}

void UnitChangeAttrAction::Init() {
  Setup("UnitChangeAttrAction", false, 0.01, 0.25);
  std::tie(Unit, Key, Num, Anim) =
      std::any_cast<std::tuple<std::shared_ptr<BattleUnitData>, int, int, bool>>(ActionParam);
  Add();
}

void UnitChangeAttrAction::PlayTick() {
  BaseAction::PlayTick();
  if (!Unit || Unit->Attr.IsDead) {
    Stop();
    return;
  }
  if (!Anim || Unit->UnitType != UnitConst::Type_Mon) return;
  if (BattleScreen* screen = BattleScreen::Get())
    viewPlayed = screen->PlayUnitAttrChange(Unit, Key, Num);
  else
    BattleScreen::Missing("PlayUnitAttrChange");
}

void UnitChangeAttrAction::Tick() {
  BaseAction::Tick();
  Unit->Attr.ChangeAttr(Key, Num);
  if (!viewPlayed) return;
  if (BattleScreen* screen = BattleScreen::Get()) screen->RefreshUnitAttrs(Unit);
}

}  // namespace pelto
