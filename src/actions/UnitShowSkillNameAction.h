#pragma once
#include <memory>
#include <string>

#include "actions/BaseAction.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BaseUnitData;

// Now, 0.1/0.25: a unit's skill took effect; its name shows over the unit's cell.
class UnitShowSkillNameAction : public BaseAction {
 public:
  static WorldPtr<UnitShowSkillNameAction> Create(const WorldPtr<BaseUnitData>& unit, const std::string& name);
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }

  WorldPtr<BaseUnitData> Unit;
  std::string Name;
};

}  // namespace pelto
