#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th card of type P1: attribute P2 of the owner changes by P3.
class Skill_1010 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
