#include "actions/StepChangeAction.h"

#include "battle/BaseStep.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "platform/WorldSpare.h"

namespace pelto {

WorldPtr<StepChangeAction> StepChangeAction::Create(int stepIndex, const WorldPtr<StepChangeAction>& kept) {
  WorldPtr<StepChangeAction> act = WorldSpare<StepChangeAction>::Remake(kept);
  act->StepIndex = stepIndex;
  return Start(act);
}

void StepChangeAction::Init() {
  Setup("StepChangeAction", true, 0.15, 0.2);
  Add();
}

void StepChangeAction::PlayTick() {
  BaseAction::PlayTick();
  if (auto* screen = BattleScreen::Get()) screen->PlayStepStart(StepIndex);
  else BattleScreen::Missing("PlayStepStart");
}

void StepChangeAction::Tick() {
  BaseAction::Tick();
  if (auto& step = BattleMgr::Inst().BStep) step->EnterTick();
}

}  // namespace pelto
