#include "actions/UnitChangeAttrAction.h"

#include "battle/BattleScreen.h"
#include "units/BattleUnitData.h"
#include "units/UnitConst.h"

namespace pelto {

WorldPtr<UnitChangeAttrAction> UnitChangeAttrAction::Create(const WorldPtr<BattleUnitData>& unit, int key, int num,
                                                            bool anim) {
  if (num == 0) return nullptr;
  auto act = MakeWorldPtr<UnitChangeAttrAction>();
  act->Unit = unit;
  act->Key = key;
  act->Num = num;
  act->Anim = anim;
  return Start(act);
}

void UnitChangeAttrAction::Init() {
  Setup("UnitChangeAttrAction", false, 0.01, 0.25);
  onlyShowsVaries = true;
  Add();
}

void UnitChangeAttrAction::PlayTick() {
  BaseAction::PlayTick();
  if (!Unit || Unit->Attr.IsDead) {
    Stop();
    return;
  }
  if (!Anim || Unit->UnitType != UnitConst::Type_Mon) return;
  if (BattleScreen* screen = BattleScreen::Get()) viewPlayed = screen->PlayUnitAttrChange(Unit, Key, Num);
  else BattleScreen::Missing("PlayUnitAttrChange");
}

bool UnitChangeAttrAction::PlayTickOnlyShows() const { return Unit && !Unit->Attr.IsDead; }

void UnitChangeAttrAction::Tick() {
  BaseAction::Tick();
  Unit->Attr.ChangeAttr(Key, Num);
  if (!viewPlayed) return;
  if (BattleScreen* screen = BattleScreen::Get()) screen->RefreshUnitAttrs(Unit);
}

}  // namespace pelto
