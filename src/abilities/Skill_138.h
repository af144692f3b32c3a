#pragma once
#include "abilities/TargetSkill.h"

namespace pelto {

// P0 hits of physical P1 on the target, each queued when the previous one landed.
class Skill_138 : public TargetSkill {
 protected:
  bool OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) override;

 private:
  void NextHit();
  std::shared_ptr<BattleUnitData> target;
  int dmgcount = 0;
};

}  // namespace pelto
