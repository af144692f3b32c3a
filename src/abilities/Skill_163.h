#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Every P0-th card of type P1: soul P2.
class Skill_163 : public CardCountSkill {
 protected:
  void OnDue(const SkillActs::Unit& o) override;
};

}  // namespace pelto
