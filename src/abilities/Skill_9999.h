#pragma once
#include "abilities/MonAttackSkill.h"

namespace pelto {

// A plain attack.
class Skill_9999 : public MonAttackSkill {};

}  // namespace pelto
