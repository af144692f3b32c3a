#include "actions/RoleChangeAttrAction.h"

#include <tuple>

#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "units/RoleData.h"

namespace pelto {

std::shared_ptr<RoleChangeAttrAction> RoleChangeAttrAction::Create(int key, int num, bool anim) {
  if (num == 0) return nullptr;
  return Make<RoleChangeAttrAction>(key, num, anim);
}

void RoleChangeAttrAction::Init() {
  Setup("RoleChangeAttrAction", false, 0.01, 0.25);
  std::tie(Key, Num, Anim) = std::any_cast<std::tuple<int, int, bool>>(ActionParam);
  Add();
}

void RoleChangeAttrAction::PlayTick() {
  BaseAction::PlayTick();
  if (!Anim) return;
  if (BattleScreen* screen = BattleScreen::Get())
    screen->RoleHeadChangeAttrs(Key, Num);
  else
    BattleScreen::Missing("RoleHeadChangeAttrs");
}

void RoleChangeAttrAction::Tick() {
  BaseAction::Tick();
  if (auto& role = BattleMgr::Inst().Role) role->Attr.ChangeAttr(Key, Num);
  if (BattleScreen* screen = BattleScreen::Get())
    screen->RefreshRoleAttrs();
  else
    BattleScreen::Missing("RefreshRoleAttrs");
}

}  // namespace pelto
