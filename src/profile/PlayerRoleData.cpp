/*
 * Finds or creates the record of a role and stores the layer for one difficulty in it.
 */
#include "profile/PlayerRoleData.h"

#include "platform/Log.h"

namespace pelto {

RoleLevelInfo& PlayerRoleData::GetRoleInfo(int roleId) {
  for (auto& info : RoleInfoList)
    if (info.RoleId == roleId) return info;
  RoleLevelInfo info;
  info.RoleId = roleId;
  RoleInfoList.push_back(info);
  return RoleInfoList.back();
}

void PlayerRoleData::SetRoleLayer(int roleId, int level, int layer) {
  RoleLevelInfo& info = GetRoleInfo(roleId);
  // The level is a direct index: with four entries 3 is accepted, 4 is logged and ignored.
  if (level < 0 || level >= static_cast<int>(info.LevelLayer.size())) {
    platform::Log::Error("SetRoleLayer: no difficulty " + std::to_string(level));
    return;
  }
  info.LevelLayer[level] = layer;
}

}  // namespace pelto
