#include "actions/RoleGetCardAction.h"

#include "actions/ActionSpare.h"
#include "items/RoleExUtils.h"

namespace pelto {

WorldPtr<RoleGetCardAction> RoleGetCardAction::Create() { return Start(ActionSpare<RoleGetCardAction>::Make()); }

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
