/*
 * Lets the player pick from the used pile; the cards move later, in the choice's callback.
 */
#include "abilities/Skill_187.h"

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "abilities/CardPiles.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"

namespace pelto {

bool Skill_187::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  // With nothing to pick, a tip is shown instead and the act counts as not done.
  if (run->UsedCardList.empty()) {
    AbilityViews::Tip(34);
    return false;
  }
  AbilityViews::ShowCardChoice(AbilityViews::Word(35, std::to_string(Var(0))), run->UsedCardList,
                               [](const AbilityViews::CardList& picked) {
                                 // The run is fetched again because it may have changed by the
                                 // time the choice is answered.
                                 RoleExData* r = AbilityLinks::Run();
                                 if (!r) return;
                                 for (const auto& card : picked) CardPiles::UsedToHand(*r, card);
                               },
                               Var(0));
  // True means the choice was opened, not that a card has moved.
  return true;
}

}  // namespace pelto
