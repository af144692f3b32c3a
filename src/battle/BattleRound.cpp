/*
 * Keeps the round number and the queue of monsters still to act, filled through AddActMon and run
 * empty by MonAct.
 */
#include "battle/BattleRound.h"

#include <algorithm>

#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "battle/BattleTick.h"
#include "items/RoleExData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {

void BattleRound::SetEndHpNum(int v) {
  if (v == _endHpNum) return;
  // Negative values are stored as 0.
  _endHpNum = std::max(0, v);
  EventCenter::Inst().DispatchEvent(EventNames::UpdateEndFireNum);
}

void BattleRound::AddActMon(const WorldPtr<MonsterData>& mon) {
  if (std::find(UnActList.begin(), UnActList.end(), mon) == UnActList.end()) UnActList.push_back(mon);
}

void BattleRound::RemoveActMon(const WorldPtr<MonsterData>& mon) {
  UnActList.erase(std::remove(UnActList.begin(), UnActList.end(), mon), UnActList.end());
}

void BattleRound::EnterRound() {
  auto& player = GameData::Player();
  if (player && player->Role && player->Role->Exdata) SetEndHpNum(player->Role->Exdata->EndHpNum);
  // Raised before the tick, so its handlers see the new round number.
  CurRound += 1;
  BattleTick::Tick(BattleTick::Tick_RoundStart, nullptr);
  // Cleared after the tick, so a monster queued during it is dropped.
  UnActList.clear();
  EventCenter::Inst().DispatchEvent(EventNames::UpdateRound);
}

void BattleRound::MonAct() {
  while (!UnActList.empty()) {
    WorldPtr<MonsterData> mon = UnActList.front();
    // Still listed while it attacks, so AddActMon cannot queue it twice; others added meanwhile
    // act in this loop too.
    mon->MonAttack();
    // The attack may have changed the list; take this monster out wherever it is.
    RemoveActMon(mon);
  }
}

}  // namespace pelto
