#pragma once
#include <memory>
#include <string>

#include "platform/WorldPtr.h"

namespace pelto {

struct KillSkillTemp;

// The struck kill skill: acts at the strike and/or once per card played for
// TickCount cards, then ends (RoleExData::EndKillSkill draws the next id).
class KillSkillData : public EnableWorldPtr<KillSkillData> {
 public:
  explicit KillSkillData(int id = 1) : SkillId(id) {}

  int SkillId = 1;
  std::string buffUid;

  const KillSkillTemp* Temp() const;
  int TickCount() const { return tickCount_; }
  // Stores the value and refreshes the kill-skill widget's title.
  void SetTickCount(int v);
  // A saved kill skill's count; the widget reads it when the battle is shown.
  void RestoreTickCount(int v) { tickCount_ = v; }

  // Sound, TickCount = K0 + attribute (310 + id), Tick_UseKillSkill, then the
  // strike-time effect.
  void Strike();
  // After every card played while active.
  void TickHolySkill();
  // The description with $i (attribute 310 + id) and &i (300 + id) filled.
  static std::string Desc(int id);

 private:
  void tickResult(int type);
  void overTickResult();
  int tickCount_ = 0;
  mutable const KillSkillTemp* temp_ = nullptr;
};

}  // namespace pelto
