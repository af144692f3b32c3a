#pragma once
#include <vector>

namespace pelto {

// The layer at which a role last entered a battle, per difficulty 0-3.
class RoleLevelInfo {
 public:
  int RoleId = 0;
  std::vector<int> LevelLayer = std::vector<int>(4, 0);
};

}  // namespace pelto
