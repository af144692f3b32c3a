#include "actions/RoleChangeSoulAction.h"

#include "actions/ScreenPos.h"
#include "platform/Log.h"
#include "platform/WorldSpare.h"
#include "units/RoleUtils.h"

namespace pelto {
namespace {
constexpr int kSoulEffect = 1;
}  // namespace

WorldPtr<RoleChangeSoulAction> RoleChangeSoulAction::Create(int num, Vector2 pos) {
  auto act = WorldSpare<RoleChangeSoulAction, 4>::Make();
  act->Num = num;
  act->Pos = pos;
  return Start(act);
}

WorldPtr<RoleChangeSoulAction> RoleChangeSoulAction::Create(int num, int gridIndex) {
  return Create(num, ScreenPosOfGrid(gridIndex));
}

void RoleChangeSoulAction::Init() {
  Setup("RoleAddSoulAction", false, 0.1, 0.25);
  Add();
}

void RoleChangeSoulAction::PlayTick() { BaseAction::PlayTick(); }

void RoleChangeSoulAction::Tick() {
  BaseAction::Tick();
  RoleUtils::AddSoul(Num);
  if (Num <= 0) {
    platform::Log::Info("播放怒气减少动画");
    return;
  }
  FlyEffect(kSoulEffect, Pos);
}

}  // namespace pelto
