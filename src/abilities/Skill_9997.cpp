#include "abilities/Skill_9997.h"

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void Skill_9997::Before(Damage& dmg, const SkillActs::Mon& owner, const SkillActs::Unit& role) {
  dmg.Num -= owner->Attr.GetAttr(AttrConst::Def);
}

}  // namespace pelto
