#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/WorldPtr.h"
#include "units/StirMask.h"
#include "units/TickConst.h"  // TickObj

namespace pelto {

struct TreasureTemp;
class SkillData;
class BattleUnitData;

// A treasure the role holds: a thin carrier of one skill.
class TreasureData : public EnableWorldPtr<TreasureData> {
 public:
  TreasureData() { StirMask::TreasuresChanged(); }  // a list may take it directly (a save read)
  static WorldPtr<TreasureData> CreateById(int id);

  int TreasureId = 0;
  bool IsRemove = false;  // used up: the role's tick removes it (set it with UsedUp)

  const TreasureTemp* Temp() const;
  // The skill, bound to the role on first use; null when refused.
  const WorldPtr<SkillData>& TSkill() { return skillTried_ ? treasureSkill : bindSkill(); }

  // IsRemove set: the role's treasure mask is worked out again.
  void UsedUp() {
    IsRemove = true;
    StirMask::TreasuresChanged();
  }
  void OnAdd();     // Tick_GetTreasure with this treasure
  void OnRemove();  // Tick_RemoveTreasure with this treasure
  // Whether the skill fired: contick against the role, own gain only for
  // Tick_GetTreasure, then the skill's CheckTick.
  bool Tick(int type, const WorldPtr<BattleUnitData>& ticker, const TickObj& obj);
  // False when the role's tick of that type has nothing to do with this
  // treasure (its skill answers another type and it is not used up). Looks
  // nothing up: a skill not yet made counts as an answer.
  bool Stirs(int type) const { return IsRemove || !skillKnown_ || (treasureSkill && skillTick_ == type); }
  // Stirs over every type StirMask has a bit for.
  std::uint32_t StirBits() const {
    if (IsRemove || !skillKnown_) return ~std::uint32_t{0};
    return treasureSkill ? StirMask::Bit(skillTick_) : 0;
  }
  int GetTickCount();
  std::string GetDesc() const;

 private:
  const WorldPtr<SkillData>& bindSkill();

  WorldPtr<SkillData> treasureSkill;
  bool skillTried_ = false;
  // Set once the skill is bound and its row read (or there is no skill):
  // then skillTick_ is the row's tickBy.
  bool skillKnown_ = false;
  int skillTick_ = 0;
  mutable const TreasureTemp* temp_ = nullptr;
};

}  // namespace pelto
