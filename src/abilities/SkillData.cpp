/*
 * Binds a skill to its owner and resolves its row and parameter list, which are then kept as
 * pointers into the row.
 */
#include "abilities/SkillData.h"

#include "abilities/AbilityLinks.h"
#include "config/SkillTemp.h"
#include "units/BattleUnitData.h"

namespace pelto {

namespace {
const std::vector<int> kNoVars;
}

const SkillTemp* SkillData::LoadTemp() const {
  temp_ = AbilityLinks::Skill(SkillId);
  return temp_;
}

const std::vector<int>& SkillData::SkillVars() const {
  if (vars_) return *vars_;
  const SkillTemp* t = Temp();
  if (!t) return kNoVars;
  return IsLvUp ? t->lvparm : t->parm;
}

void SkillData::Init(const WorldPtr<BattleUnitData>& owner, int source, int sourceId, bool lvup) {
  Source = source;
  SourceId = sourceId;
  ownerUuid = owner ? owner->Uid : std::string();
  owner_ = owner;
  IsLvUp = lvup;
  const SkillTemp* t = Temp();
  vars_ = t ? (lvup ? &t->lvparm : &t->parm) : nullptr;
}

// With n = 3 the third call returns true and restarts the count. Zero is tested before the modulo,
// which would otherwise divide by zero.
bool SkillData::CountDue(int n) {
  ++TickCount;
  if (n == 0 || TickCount % n != 0) return false;
  TickCount = 0;
  return true;
}

}  // namespace pelto
