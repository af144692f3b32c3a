/*
 * Grants armour, then throws away random hand cards one at a time.
 */
#include "abilities/Skill_145.h"

#include "abilities/AbilityLinks.h"
#include "app/RandomUtil.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"

namespace pelto {

bool Skill_145::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  SkillActs::Armour(Var(0));
  RoleExData* run = AbilityLinks::Run();
  for (int i = 0; i < Var(1); ++i) {
    // Tested on each pass because the hand shrinks: with P1 3 and 2 cards the third pass returns
    // false, while the armour and both discards stand.
    if (!run || run->HandCardList.empty()) return false;
    // The index is valid only if Random excludes its upper bound. The entry is copied out, so it
    // does not depend on the list while the card is removed.
    auto card = run->HandCardList[RandomUtil::Random(0, static_cast<int>(run->HandCardList.size()))];
    RoleExUtils::RemoveHandCard(card, false);
  }
  return true;
}

}  // namespace pelto
