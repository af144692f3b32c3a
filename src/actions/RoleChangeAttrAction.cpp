#include "actions/RoleChangeAttrAction.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "platform/WorldSpare.h"
#include "units/RoleData.h"

namespace pelto {

WorldPtr<RoleChangeAttrAction> RoleChangeAttrAction::Create(int key, int num, bool anim) {
  if (num == 0) return nullptr;
  auto act = WorldSpare<RoleChangeAttrAction, 4>::Make();
  act->Key = key;
  act->Num = num;
  act->Anim = anim;
  return Start(act);
}

void RoleChangeAttrAction::Init() {
  Setup("RoleChangeAttrAction", false, 0.01, 0.25);
  Add();
}

void RoleChangeAttrAction::PlayTick() {
  BaseAction::PlayTick();
  if (!Anim) return;
  if (BattleScreen* screen = BattleScreen::Get()) screen->RoleHeadChangeAttrs(Key, Num);
  else BattleScreen::Missing("RoleHeadChangeAttrs");
}

void RoleChangeAttrAction::Tick() {
  BaseAction::Tick();
  if (auto& role = BattleMgr::Inst().Role) role->Attr.ChangeAttr(Key, Num);
  if (BattleScreen* screen = BattleScreen::Get()) screen->RefreshRoleAttrs();
  else BattleScreen::Missing("RefreshRoleAttrs");
}

}  // namespace pelto
