#include "abilities/Skill_189.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

bool Skill_189::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  int n = Var(1);
  SkillActs::Phys(o, t, Var(0), [n](const SkillActs::Unit& hit) {
    if (SkillActs::AsMon(hit) && hit->Attr.IsDead) SkillActs::Draw(n);
  });
  return true;
}

}  // namespace pelto
