#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th card of type P1: physical P3 on P2 random revealed monsters.
class Skill_161 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
