#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th card of type P1: every revealed monster's act counter decreases by P2.
class Skill_164 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
