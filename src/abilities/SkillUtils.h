#pragma once
#include <memory>
#include <vector>

#include "app/RandomUtil.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BattleUnitData;
class BuffData;
class MonsterData;

// Helpers shared by skills, buffs and kill skills.
class SkillUtils {
 public:
  // Toxin (buff 2) with times + the role's ToxinTimes; raises Tick_UseToxin
  // unless this is a passive spread. Null when the buff cannot be made.
  static WorldPtr<BuffData> AddToxinBuffToMon(const WorldPtr<BattleUnitData>& target, int times, bool isPassiveTick);
  // Bleed (buff 4) with times + the role's BloodTimes. Raises no tick.
  static WorldPtr<BuffData> AddBloodBuffToMon(const WorldPtr<BattleUnitData>& target, int times);
  // One many-target physical hit of num (the role's attack not added) on the
  // revealed monsters, or on all monsters when hideadd.
  static void ScreenAoeDmg(int num, bool hideadd);
  // The battle's revealed monsters, in list order.
  static std::vector<WorldPtr<MonsterData>> GetShowMonsters();
  // Unless minnum >= MaxAct: MaxAct = max(MaxAct + changenum, minnum), true.
  static bool ChangeMaxAct(const WorldPtr<MonsterData>& mon, int changenum, int minnum);
  // CurAct -= num on every revealed monster.
  static void ChangeAllMonActNum(int num);
  // Removes entries at random positions until at most k remain.
  template <typename T>
  static std::vector<T> RandomPick(std::vector<T> list, int k);
};

}  // namespace pelto

template <typename T>
std::vector<T> pelto::SkillUtils::RandomPick(std::vector<T> list, int k) {
  if (k < 0) k = 0;
  while (static_cast<int>(list.size()) > k)
    list.erase(list.begin() + RandomUtil::Random(0, static_cast<int>(list.size())));
  return list;
}
