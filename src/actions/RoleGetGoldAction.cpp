#include "actions/RoleGetGoldAction.h"

#include "actions/ScreenPos.h"
#include "platform/WorldSpare.h"
#include "units/RoleUtils.h"

namespace pelto {
namespace {
constexpr int kGoldEffect = 0;
}  // namespace

WorldPtr<RoleGetGoldAction> RoleGetGoldAction::Create(int num, Vector2 pos) {
  auto act = WorldSpare<RoleGetGoldAction, 4>::Make();
  act->Num = num;
  act->Pos = pos;
  return Start(act);
}

WorldPtr<RoleGetGoldAction> RoleGetGoldAction::Create(int num, int gridIndex) {
  return Create(num, ScreenPosOfGrid(gridIndex));
}

void RoleGetGoldAction::Init() {
  Setup("RoleGetGoldAction", false, 0.25, 0.25);
  Add();
}

void RoleGetGoldAction::PlayTick() { BaseAction::PlayTick(); }

void RoleGetGoldAction::Tick() {
  BaseAction::Tick();
  RoleUtils::AddGold(Num, false);
  FlyEffect(kGoldEffect, Pos);
}

}  // namespace pelto
