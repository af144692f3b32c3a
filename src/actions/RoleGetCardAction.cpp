#include "actions/RoleGetCardAction.h"

#include "items/RoleExUtils.h"
#include "platform/WorldSpare.h"

namespace pelto {

WorldPtr<RoleGetCardAction> RoleGetCardAction::Create() { return Start(WorldSpare<RoleGetCardAction>::Make()); }

void RoleGetCardAction::Init() {
  Setup("RoleGetCardAction", true, 0.1, 0.25);
  Add();
}

void RoleGetCardAction::PlayTick() { BaseAction::PlayTick(); }

void RoleGetCardAction::Tick() {
  BaseAction::Tick();
  RoleExUtils::RoundGetCards();
}

}  // namespace pelto
