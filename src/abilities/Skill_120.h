/*
 * Declares a skill that answers SkillData's TickResult directly, without an Act or OnTarget step.
 */
#pragma once
#include "abilities/SkillData.h"

namespace pelto {

// Does nothing.
class Skill_120 : public SkillData {
 public:
  bool TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
