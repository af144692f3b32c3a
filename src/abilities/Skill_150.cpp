/*
 * Opens a card choice over the hand and does the exchange in its callback, which discards the
 * picked cards and draws replacements. A true result from Act means that the choice was opened,
 * not that any card was exchanged.
 */
#include "abilities/Skill_150.h"

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "abilities/CardPiles.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"

namespace pelto {

bool Skill_150::Act(const SkillActs::Unit& o, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return false;
  AbilityViews::ShowCardChoice(AbilityViews::Word(31, std::to_string(Var(0))), run->HandCardList,
                               [](const AbilityViews::CardList& picked) {
                                 // The run is looked up again rather than captured, so the
                                 // callback does not rely on a pointer taken when the choice was
                                 // opened.
                                 RoleExData* r = AbilityLinks::Run();
                                 if (!r) return;
                                 int n = 0;
                                 for (const auto& card : picked) {
                                   // A picked card that is no longer in the hand is skipped and
                                   // not counted: 3 picked with 1 gone means 2 discarded and 2
                                   // drawn.
                                   if (!CardPiles::Contains(r->HandCardList, card)) continue;
                                   RoleExUtils::RemoveHandCard(card, false);
                                   ++n;
                                 }
                                 // Drawing once after the loop keeps the new cards out of the hand
                                 // while the picks are still being checked.
                                 SkillActs::Draw(n);
                               },
                               Var(0));
  return true;
}

}  // namespace pelto
