#pragma once
#include <memory>

#include "units/Damage.h"

namespace pelto {

class BattleUnitData;

// Builders of damage records.
class DmgUtil {
 public:
  // unit may be null (no source). With addatk the unit's attack deepens a
  // blow, which then always takes at least 1 point.
  static std::shared_ptr<Damage> GetDmg(const std::shared_ptr<BattleUnitData>& unit, int num, int type, int effect,
                                        bool addatk);
  // A monster's plain attack: -Atk, physical, rolled for a miss against target.
  static std::shared_ptr<Damage> GetAttackDamage(const std::shared_ptr<BattleUnitData>& source,
                                                 const std::shared_ptr<BattleUnitData>& target);
};

}  // namespace pelto
