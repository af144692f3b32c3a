#pragma once
#include <memory>
#include <string>

#include "actions/BaseAction.h"

namespace pelto {

class BaseUnitData;

// Now, 0.1/0.25: a unit's skill took effect; its name shows over the unit's cell.
class UnitShowSkillNameAction : public BaseAction {
 public:
  static std::shared_ptr<UnitShowSkillNameAction> Create(const std::shared_ptr<BaseUnitData>& unit,
                                                         const std::string& name);
  void Init() override;
  void PlayTick() override;
  bool PlayTickOnlyShows() const override { return true; }

  std::shared_ptr<BaseUnitData> Unit;
  std::string Name;
};

}  // namespace pelto
