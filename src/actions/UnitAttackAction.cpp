#include "actions/UnitAttackAction.h"

#include "abilities/SkillData.h"
#include "battle/BattleScreen.h"
#include "battle/Outlets.h"
#include "config/MonsterTemp.h"
#include "platform/Log.h"
#include "units/MonsterData.h"

namespace pelto {

WorldPtr<UnitAttackAction> UnitAttackAction::Create(const WorldPtr<MonsterData>& mon) {
  auto act = MakeWorldPtr<UnitAttackAction>();
  act->Mon = mon;
  return Start(act);
}

void UnitAttackAction::Init() {
  Setup("UnitAttackAction", true, 0.15, 0.8);
  onlyShowsVaries = true;
  Add();
}

void UnitAttackAction::PlayTick() {
  BaseAction::PlayTick();
  if (!Mon || Mon->Attr.IsDead) {
    platform::Log::Info("怪物已死 ");
    Stop();
    return;
  }
  if (Mon->CurAct() < Mon->MaxAct()) {
    Stop();
    return;
  }
  if (auto* screen = BattleScreen::Get()) screen->PlayMonAttack(Mon);
  else BattleScreen::Missing("PlayMonAttack");
}

bool UnitAttackAction::PlayTickOnlyShows() const { return Mon && !Mon->Attr.IsDead && Mon->CurAct() >= Mon->MaxAct(); }

void UnitAttackAction::Tick() {
  BaseAction::Tick();
  if (Mon->AttackSkill) Mon->AttackSkill->TickResult(Mon, TickObj{Mon});
  Mon->SetCurAct(Mon->CurAct() - Mon->MaxAct());
  const MonsterTemp* t = Mon->Temp();
  if (t) Outlets::Sound().PlayEffectById(t->atkmusic);
}

}  // namespace pelto
