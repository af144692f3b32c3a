/*
 * Tops up the revealed normal monsters to P0: it counts them, draws ids for the shortfall and
 * places each new monster on a random free cell. It reports false when nothing is lacking or no
 * cell is free.
 */
#include "abilities/Skill_1012.h"

#include <algorithm>

#include "abilities/AbilityLinks.h"
#include "abilities/SkillUtils.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleUtil.h"
#include "config/MonsterTemp.h"
#include "units/MonsterData.h"
#include "units/UnitConst.h"

namespace pelto {

bool Skill_1012::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  auto bdata = AbilityLinks::Battle();
  if (!bdata) return false;
  int c = 0;
  for (const auto& m : SkillUtils::GetShowMonsters()) {
    const MonsterTemp* mt = m->Temp();
    if (mt && mt->level == UnitConst::Mon_Normal) ++c;
  }
  int d = Var(0) - c;
  if (d <= 0) return false;
  int layer = AbilityLinks::Layer();
  std::vector<int> ids = BattleData::RandomMonIdsByType(UnitConst::Mon_Normal, layer, d);
  std::vector<int> free = BattleUtil::GetOpenAndIsNullGrids();
  if (free.empty()) return false;
  // With P0 = 3 and one counted, two ids are requested; a single free cell then limits the summon
  // to one.
  size_t n = std::min(ids.size(), free.size());
  for (size_t i = 0; i < n; ++i) {
    auto mon = std::make_shared<MonsterData>();
    mon->Create(ids[i], layer);
    int at = RandomUtil::Random(0, static_cast<int>(free.size()));
    mon->SetPos(free[at]);
    // Dropping the used cell keeps two summons from sharing it.
    free.erase(free.begin() + at);
    bdata->AddMonster(mon);
  }
  return true;
}

}  // namespace pelto
