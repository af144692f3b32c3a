/*
 * Shifts the maximum act of each living monster in a list by the same amount, in one PlayTick.
 * Monsters not shown still change, only without the screen effect.
 */
#include "actions/MonsterChangeMaxActAction.h"

#include "actions/ScreenPos.h"
#include "battle/BattleScreen.h"
#include "units/MonsterData.h"

namespace pelto {

WorldPtr<MonsterChangeMaxActAction> MonsterChangeMaxActAction::Create(const std::vector<WorldPtr<MonsterData>>& mons,
                                                                      int num) {
  auto act = MakeWorldPtr<MonsterChangeMaxActAction>();
  act->Mons = mons;
  act->Num = num;
  // Start runs Init, which queues the action, so the fields are filled first.
  return Start(act);
}

void MonsterChangeMaxActAction::Init() {
  Setup("MonsterChangeMaxActAction", false, 0.1, 0.25);
  TickUnseen(*this);
  Add();
}

void MonsterChangeMaxActAction::PlayTick() {
  BaseAction::PlayTick();
  for (const auto& mon : Mons) {
    // A dead monster is skipped and finishes the action; the rest still change.
    if (mon->Attr.IsDead) {
      // Only sets Ended: the loop goes on, but the later Tick never runs.
      Stop();
      continue;
    }
    // Relative change: a maximum of 3 with Num -1 asks for 2.
    mon->SetMaxAct(mon->MaxAct() + Num);
    if (!mon->IsShow) continue;
    if (BattleScreen* screen = BattleScreen::Get()) screen->PlayMaxActChange(mon, Num);
    else BattleScreen::Missing("PlayMaxActChange");
  }
}

}  // namespace pelto
