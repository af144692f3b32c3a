/*
 * Answers questions about the loaded profile and changes its money, guides, upgraded cards and
 * unlocked roles. The functions fetch the current profile through one local helper and do nothing,
 * or answer no, when none is loaded. Some changes are saved at once, while money and role layers
 * changed on their own are left for a later save.
 */
#include "profile/PlayerUtil.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "items/RunCalls.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"

namespace pelto {
namespace {
// Returns null after logging, so callers must test the result.
PlayerInfo* Player() {
  if (!GameData::Player()) platform::Log::Error("PlayerUtil: no profile loaded");
  return GameData::Player().get();
}
}  // namespace

bool PlayerUtil::CheckMoney(int num) {
  PlayerInfo* p = Player();
  return p && p->Money() >= num;
}

// A passed CheckMoney also proves that a profile exists, so Player() needs no second test here.
bool PlayerUtil::CheckAndChangeMoney(int num) {
  if (!CheckMoney(num)) return false;
  Player()->SetMoney(Player()->Money() - num);
  return true;
}

void PlayerUtil::AddCardLvUp(int id) {
  PlayerInfo* p = Player();
  if (!p) return;
  auto& list = p->CardLvUpList;
  if (std::find(list.begin(), list.end(), id) != list.end())
    platform::Log::Info("该卡牌已经升级 " + std::to_string(id));
  list.push_back(id);
  RunCalls::SaveUser();
}

// The list holds the guides still pending: true means this one has not been removed yet.
bool PlayerUtil::CheckGuide(int id) {
  PlayerInfo* p = Player();
  return p && std::find(p->GuideList.begin(), p->GuideList.end(), id) != p->GuideList.end();
}

void PlayerUtil::RemoveGuide(int id) {
  PlayerInfo* p = Player();
  if (!p) return;
  auto it = std::find(p->GuideList.begin(), p->GuideList.end(), id);
  if (it == p->GuideList.end()) return;
  p->GuideList.erase(it);
  // Saved at once: a hint seen just before the game is closed stays seen.
  RunCalls::SaveUser();
}

void PlayerUtil::ChangeRoleLevelInfo(int roleid, int level, int layer) {
  PlayerInfo* p = Player();
  if (p) p->RoleInfos.SetRoleLayer(roleid, level, layer);
}

bool PlayerUtil::IsRoleOpen(int roleid) {
  PlayerInfo* p = Player();
  return p && std::find(p->OpenRoleList.begin(), p->OpenRoleList.end(), roleid) != p->OpenRoleList.end();
}

PlayerUtil::BuyResult PlayerUtil::BuyRole(int roleid) {
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(roleid);
  PlayerInfo* p = Player();
  if (!row || !p || row->price <= 0) return BuyResult::NotForSale;
  if (IsRoleOpen(roleid)) return BuyResult::AlreadyOpen;
  // Last of the refusals, since success already takes the money: with 500 and a price of 300, 200
  // remains and the role must then be added.
  if (!CheckAndChangeMoney(row->price)) return BuyResult::NoMoney;
  p->OpenRoleList.push_back(roleid);
  platform::Log::Info("role unlocked " + std::to_string(roleid) + ", money left " + std::to_string(p->Money()));
  RunCalls::SaveUser();
  return BuyResult::Bought;
}

}  // namespace pelto
