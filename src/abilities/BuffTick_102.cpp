/*
 * Hurts the carrier by the times left, then counts down.
 */
#include "abilities/BuffTick_102.h"

#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/UnitHitAction.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"

namespace pelto {

void BuffTick_102::Tick(int type, const TickObj& obj) {
  auto owner = Owner();
  if (owner) {
    auto dmg = DmgUtil::GetDmg(owner, -Times(), DmgConst::Type_magic, DmgConst::Effect_Toxin, false);
    platform::Log::Info("毒伤 " + std::to_string(dmg->Num));
    UnitHitAction::Create(owner, dmg, nullptr);
    dispatchTick();
  }
  // Counting down last makes the hit use the old value: from 3 times, successive ticks ask for 3,
  // 2 and 1 damage.
  BuffData::Tick(type, obj);
}

}  // namespace pelto
