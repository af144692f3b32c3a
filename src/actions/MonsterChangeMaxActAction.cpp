#include "actions/MonsterChangeMaxActAction.h"

#include <tuple>

#include "battle/BattleScreen.h"
#include "units/MonsterData.h"

namespace pelto {

std::shared_ptr<MonsterChangeMaxActAction> MonsterChangeMaxActAction::Create(
    const std::vector<std::shared_ptr<MonsterData>>& mons, int num) {
  return Make<MonsterChangeMaxActAction>(mons, num);
}

void MonsterChangeMaxActAction::Init() {
  Setup("MonsterChangeMaxActAction", false, 0.1, 0.25);
  std::tie(Mons, Num) = std::any_cast<std::tuple<std::vector<std::shared_ptr<MonsterData>>, int>>(ActionParam);
  Add();
}

void MonsterChangeMaxActAction::PlayTick() {
  BaseAction::PlayTick();
  for (const auto& mon : Mons) {
    // A dead monster is skipped and finishes the action; the rest still change.
    if (mon->Attr.IsDead) {
      Stop();
      continue;
    }
    mon->SetMaxAct(mon->MaxAct() + Num);
    if (!mon->IsShow) continue;
    if (BattleScreen* screen = BattleScreen::Get())
      screen->PlayMaxActChange(mon, Num);
    else
      BattleScreen::Missing("PlayMaxActChange");
  }
}

}  // namespace pelto
