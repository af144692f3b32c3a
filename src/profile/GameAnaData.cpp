/*
 * Counts kills, gold and other totals for one run; Init must size the two lists first, because
 * KillMon and GetMoney check their arguments against the list sizes.
 */
#include "profile/GameAnaData.h"

#include "config/MonsterTemp.h"
#include "platform/Log.h"
#include "units/IntUtils.h"
#include "units/MonsterData.h"

namespace pelto {

void GameAnaData::Init(int curGold) {
  MonKills.assign(3, 0);
  MoneyGet = {curGold, 0};
}

// A null monster or one without a row is skipped silently; grade 3 counts at index 2.
void GameAnaData::KillMon(const WorldPtr<MonsterData>& mon) {
  const MonsterTemp* t = mon ? mon->Temp() : nullptr;
  if (!t) return;
  if (t->level < 1 || t->level > static_cast<int>(MonKills.size())) {
    platform::Log::Error("GameAnaData: monster grade out of range " + std::to_string(t->level));
    return;
  }
  ++MonKills[t->level - 1];
}

void GameAnaData::GetMoney(int type, int num) {
  if (type < 0 || type >= static_cast<int>(MoneyGet.size())) return;
  MoneyGet[type] = IntUtils::Add(MoneyGet[type], num, "money gained");
}

}  // namespace pelto
