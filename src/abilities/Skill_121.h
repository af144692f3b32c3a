#pragma once
#include "abilities/SkillData.h"

namespace pelto {

// A pause in the timeline.
class Skill_121 : public SkillData {
 public:
  bool TickResult(const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) override;
};

}  // namespace pelto
