#pragma once
#include <vector>

#include "profile/RoleLevelInfo.h"

namespace pelto {

// Per-role records of the profile.
class PlayerRoleData {
 public:
  std::vector<RoleLevelInfo> RoleInfoList;

  void Init() { RoleInfoList.clear(); }
  // The record of roleId, appended first when there is none. The reference
  // lasts until the next record is appended.
  RoleLevelInfo& GetRoleInfo(int roleId);
  void SetRoleLayer(int roleId, int level, int layer);
};

}  // namespace pelto
