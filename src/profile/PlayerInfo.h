#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/WorldPtr.h"
#include "profile/PlayerRoleData.h"

namespace pelto {

class RoleData;

// The persistent profile, with the run in progress as Role.
class PlayerInfo {
 public:
  std::string Uid;
  int RoleId = 0;  // the role of the run in progress; -1 once a run is cleared
  WorldPtr<RoleData> Role;
  std::vector<int> OpenRoleList;
  std::vector<int> CardLvUpList;
  PlayerRoleData RoleInfos;
  std::vector<int> GuideList;
  // The layer in progress (LayerSnapshot), null when none is saved; kept
  // as read until the battle writes its own.
  nlohmann::ordered_json Layer;
  // The role as it was at Layer's point when the save falls back to an
  // earlier point than the live run's; written as the save's Role.
  nlohmann::ordered_json LayerRole;

  const std::string& PlayerName() const { return playerName; }
  void SetPlayerName(const std::string& v) { playerName = v; }
  int Money() const { return money; }
  void SetMoney(int v);  // "UpdateMoney"

  void CreateNewPlayer();
  // A new player's name: the word table's, in the language shown now.
  static std::string DefaultName();
  // A new run: role id at difficulty level, with the birth bonus if addbuff.
  void CreateRole(int id, int level, bool addbuff);
  void ClearRole();
  // After loading: the run's buffs are dropped.
  void ContinueSet();

 private:
  std::string playerName;
  int money = 0;
};

}  // namespace pelto
