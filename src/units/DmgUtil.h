#pragma once
#include <memory>

#include "platform/WorldPtr.h"
#include "units/Damage.h"

namespace pelto {

class BattleUnitData;

// Builders of damage records.
class DmgUtil {
 public:
  // unit may be null (no source). With addatk the unit's attack deepens a
  // blow, which then always takes at least 1 point.
  static WorldPtr<Damage> GetDmg(const WorldPtr<BattleUnitData>& unit, int num, int type, int effect, bool addatk);
  // A monster's plain attack: -Atk, physical, rolled for a miss against target.
  static WorldPtr<Damage> GetAttackDamage(const WorldPtr<BattleUnitData>& source,
                                          const WorldPtr<BattleUnitData>& target);
};

}  // namespace pelto
