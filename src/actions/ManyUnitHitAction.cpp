/*
 * Applies one shared damage record to a list of monsters in a single PlayTick. Creating the action
 * also queues it, and each monster the hit kills gets its own death action.
 */
#include "actions/ManyUnitHitAction.h"

#include "actions/MonsterDeadAction.h"
#include "actions/ScreenPos.h"
#include "battle/BattleScreen.h"
#include "battle/BattleTick.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"

namespace pelto {

WorldPtr<ManyUnitHitAction> ManyUnitHitAction::Create(const std::vector<WorldPtr<MonsterData>>& mons,
                                                      const WorldPtr<Damage>& dmg) {
  auto act = MakeWorldPtr<ManyUnitHitAction>();
  act->Mons = mons;
  act->Dmg = dmg;
  return Start(act);
}

void ManyUnitHitAction::Init() {
  Setup("ManyUnitHitAction", false, 0.1, 0.25);
  TickUnseen(*this);
  Add();
}

void ManyUnitHitAction::PlayTick() {
  // Marks the hook as played before the early return; otherwise Update would call PlayTick again
  // every frame and never reach Tick.
  BaseAction::PlayTick();
  if (!Dmg) return;
  BattleScreen* screen = BattleScreen::Get();
  for (auto& mon : Mons) {
    // Checked per entry, so a monster listed twice and killed by the first hit gets no second
    // death action.
    if (!mon || mon->Attr.IsDead) continue;
    if (Dmg->Num < 0) BattleTick::Tick(BattleTick::Tick_Hit, mon, TickObj{Dmg});
    mon->OnHit(Dmg);
    if (mon->IsShow) {
      if (screen) screen->MonsterOnHit(mon, Dmg, Dmg->Type != DmgConst::Type_Def);
      else BattleScreen::Missing("MonsterOnHit");
    }
    // A monster killed unseen still dies: left on the layer it would keep
    // the exit closed for good.
    if (mon->Attr.IsDead) MonsterDeadAction::Create(mon);
  }
}

void ManyUnitHitAction::Tick() { BaseAction::Tick(); }

}  // namespace pelto
