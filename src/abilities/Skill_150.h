#pragma once
#include "abilities/OwnerSkill.h"

namespace pelto {

// Exchange cards: up to P0 picked hand cards are discarded and as many drawn.
class Skill_150 : public OwnerSkill {
 protected:
  bool Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
