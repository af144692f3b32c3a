#include "actions/MonsterDeadAction.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "battle/BattleTick.h"
#include "battle/Outlets.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {
constexpr int kDeadSound = 10;
}  // namespace

WorldPtr<MonsterDeadAction> MonsterDeadAction::Create(const WorldPtr<MonsterData>& mon) {
  auto act = MakeWorldPtr<MonsterDeadAction>();
  act->Mon = mon;
  return Start(act);
}

void MonsterDeadAction::Init() {
  Setup("MonsterDeadAction", false, 0.25, 0.3);
  Add();
}

void MonsterDeadAction::PlayTick() {
  BaseAction::PlayTick();
  // The death effect is decoration: without a screen, or on one that shows
  // nothing, the death still takes its time, so the timeline plays the same
  // with and without one.
  BattleScreen* screen = BattleScreen::Get();
  if (!screen) return BattleScreen::Missing("MonsterDead");
  if (!screen->ShowsNothing() && !screen->MonsterDead(Mon)) Stop();
}

bool MonsterDeadAction::PlayTickOnlyShows() const {
  const BattleScreen* screen = BattleScreen::Get();
  return screen && screen->ShowsNothing();
}

void MonsterDeadAction::Tick() {
  BaseAction::Tick();
  BattleTick::Tick(BattleTick::Tick_Dead, Mon, TickObj{Mon});
  if (!Mon->Attr.IsDead) return;
  Outlets::Sound().PlayEffectById(kDeadSound);
  if (auto bdata = BattleMgr::Inst().Bdata) bdata->KillMonster(Mon);
}

}  // namespace pelto
