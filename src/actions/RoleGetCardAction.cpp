#include "actions/RoleGetCardAction.h"

#include "items/RoleExUtils.h"

namespace pelto {

std::shared_ptr<RoleGetCardAction> RoleGetCardAction::Create() { return Start(std::make_shared<RoleGetCardAction>()); }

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
