/*
 * Answers a blow on the carrier with a bleed hit sized by the times left.
 */
#include "abilities/BuffTick_104.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_104::Tick(int type, const TickObj& obj) {
  const auto* hit = std::get_if<std::shared_ptr<Damage>>(&obj);
  // Refusing bleed damage keeps a bleed hit from setting off another. Ignored blows spend no time.
  if (!hit || !*hit || (*hit)->Effect == DmgConst::Effect_Blood || (*hit)->Type == DmgConst::Type_magic) return;
  auto owner = Owner();
  if (!owner) return;
  // Created before the countdown: with 3 times the hit is 3, then 2 remain.
  UnitHitAction::Create(owner, DmgUtil::GetDmg(owner, -Times(), DmgConst::Type_phy, DmgConst::Effect_Blood, true), nullptr);
  BuffData::Tick(type, obj);
  dispatchTick();
}

}  // namespace pelto
