#include "profile/PlayerInfo.h"

#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/Util.h"
#include "config/GameTemp.h"
#include "config/LangTemp.h"
#include "config/Words.h"
#include "platform/Log.h"
#include "units/RoleData.h"

namespace pelto {

void PlayerInfo::SetMoney(int v) {
  money = v;
  EventCenter::Inst().DispatchEvent(EventNames::UpdateMoney);
}

void PlayerInfo::CreateNewPlayer() {
  platform::Log::Info("CreateNewPlayer");
  Uid = Util::GetUniqueId();
  GuideList = GameTemp::Inst().guides;
  playerName = DefaultName();
  CardLvUpList.clear();
  OpenRoleList = {1};
  RoleInfos.Init();
}

std::string PlayerInfo::DefaultName() {
  std::string name = LangTemp::Get(Words::DefaultName);
  return name.empty() ? "Player" : name;
}

void PlayerInfo::CreateRole(int id, int level, bool addbuff) {
  RoleId = id;
  // Role is set before Create: the run state's Init gives the starting deck
  // and treasure to the profile's current role, which must be this one.
  Role = MakeWorldPtr<RoleData>();
  Layer = nullptr;
  LayerRole = nullptr;
  Role->Create(id, level);
  if (addbuff) Role->AddBornBuff();
}

void PlayerInfo::ClearRole() {
  Role.reset();
  Layer = nullptr;
  LayerRole = nullptr;
  RoleId = -1;
}

}  // namespace pelto
