#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th card of type P1: the owner's act counter grows by P2.
class Skill_1009 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
