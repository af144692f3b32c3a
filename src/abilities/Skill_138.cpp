#include "abilities/Skill_138.h"

namespace pelto {

bool Skill_138::OnTarget(const SkillActs::Unit& o, const SkillActs::Unit& t) {
  target = t;
  dmgcount = 0;
  NextHit();
  return true;
}

// Each landed hit queues the next while fewer than P0 have been made.
void Skill_138::NextHit() {
  if (dmgcount >= Var(0) || !target) return;
  ++dmgcount;
  std::weak_ptr<SkillData> self = weak_from_this();
  SkillActs::Phys(Owner(), target, Var(1), [self](const SkillActs::Unit&) {
    if (auto skill = std::static_pointer_cast<Skill_138>(self.lock())) skill->NextHit();
  });
}

}  // namespace pelto
