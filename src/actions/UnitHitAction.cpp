#include "actions/UnitHitAction.h"

#include <typeinfo>

#include "actions/MonsterDeadAction.h"
#include "actions/RoleDeadAction.h"
#include "battle/BattleScreen.h"
#include "battle/BattleTick.h"
#include "platform/Log.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/UnitConst.h"

namespace pelto {

WorldPtr<UnitHitAction> UnitHitAction::Create(const WorldPtr<BattleUnitData>& unit, const WorldPtr<Damage>& dmg,
                                              Callback callback) {
  auto act = MakeWorldPtr<UnitHitAction>();
  act->Unit = unit;
  act->Dmg = dmg;
  act->callback = std::move(callback);
  return Start(act);
}

void UnitHitAction::Init() {
  Setup("UnitHitAction", false, 0.1, 0.25);
  Add();
}

void UnitHitAction::PlayTick() {
  BaseAction::PlayTick();
  if (!Unit || !Dmg) {
    platform::Log::Error("error  check");
    Stop();
  }
}

void UnitHitAction::Tick() {
  BaseAction::Tick();
  if (Unit->Attr.IsDead) {
    Stop();
    return;
  }
  if (Dmg->Num < 0) BattleTick::Tick(BattleTick::Tick_Hit, Unit, TickObj{Dmg});
  Unit->OnHit(Dmg);
  BattleScreen* screen = BattleScreen::Get();
  // A monster's type is checked exactly: cheaper than a cast search.
  const bool isMon = Unit->UnitType == UnitConst::Type_Mon && typeid(*Unit) == typeid(MonsterData);
  auto mon = isMon ? std::static_pointer_cast<MonsterData>(Unit) : nullptr;
  if (mon && mon->IsShow) {
    if (screen) screen->MonsterOnHit(mon, Dmg, Dmg->Type != DmgConst::Type_Def);
    else BattleScreen::Missing("MonsterOnHit");
  }
  if (Unit->UnitType == UnitConst::Type_Role) {
    if (screen) screen->RoleOnHit(Dmg);
    else BattleScreen::Missing("RoleOnHit");
  }
  if (Unit->Attr.IsDead) {
    if (mon) MonsterDeadAction::Create(mon);
    else if (Unit->UnitType == UnitConst::Type_Role) RoleDeadAction::Create();
  }
  if (callback) callback(Unit);
}

}  // namespace pelto
