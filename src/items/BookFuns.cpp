/*
 * Draws one book row at random by weight and carries out its effect, chosen by usetype. The
 * effects reach the run, the role and the screens through shared lookups, so nothing is kept here
 * between calls. Whatever the effect did, the book's filled description is shown as the closing
 * tip.
 */
#include "items/BookFuns.h"

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "actions/RoleChangeAttrAction.h"
#include "app/RandomUtil.h"
#include "config/BookTemp.h"
#include "config/DescUtils.h"
#include "config/TreasureTemp.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "units/RoleUtils.h"

namespace pelto {

namespace {
constexpr int kRemoveCardsWord = 29;
constexpr int kTreasureWord = 22;

// A row with too few vars reads as 0 instead of running past the list.
int V(const BookTemp& b, size_t i) { return i < b.vars.size() ? b.vars[i] : 0; }

// The book's removal pick: the chosen cards that are still in the deck.
void RemoveChosen(const AbilityViews::CardList& picked) {
  // Looked up when the choice comes back, not captured when it was offered; cards are matched by
  // identity, not by id.
  RoleExData* run = AbilityLinks::Run();
  if (!run) return;
  AbilityViews::CardList still;
  for (const auto& c : picked)
    for (const auto& d : run->AllCardList)
      if (c == d) still.push_back(c);
  RoleExUtils::RemoveRoleCards(still);
}
}  // namespace

const BookTemp* BookFuns::DrawBook() {
  auto books = AbilityLinks::Books();
  int sum = 0;
  for (const BookTemp* b : books) sum += b->rate;
  if (sum <= 0) return nullptr;
  // The roll falls in the first row whose running total exceeds it: with rates 3 and 5, a roll of
  // 2 gives the first row and 3 the second. A row of rate 0 adds nothing to the total and is
  // passed over.
  int a = RandomUtil::Random(0, sum);
  int total = 0;
  for (const BookTemp* b : books) {
    total += b->rate;
    if (total > a) return b;
  }
  return nullptr;
}

void BookFuns::ApplyBook(const BookTemp& book) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return;
  switch (book.usetype) {
    case 1: AbilityViews::ShowCardGet({RoleExUtils::RandomCardByLevel(-1, nullptr)}); break;
    case 2: RoleUtils::AddSoul(V(book, 0)); break;
    case 3: run->SetSoulMax(run->SoulMax() - V(book, 0)); break;
    case 4:
      AbilityViews::ShowCardChoice(AbilityViews::Word(kRemoveCardsWord, std::to_string(V(book, 0))), run->AllCardList,
                                   RemoveChosen, V(book, 0));
      break;
    case 5: {
      int id = RoleExUtils::GetRandomTreasure(AbilityLinks::Layer(), nullptr, 1);
      // With no treasure to give, only this effect is skipped; the description tip below still
      // appears.
      if (id == -1) break;
      auto treasure = TreasureData::CreateById(id);
      RoleExUtils::AddTreasure(treasure);
      const TreasureTemp* t = treasure->Temp();
      AbilityViews::TipText(AbilityViews::Word(kTreasureWord, t ? t->name : std::string()));
      break;
    }
    case 6:
    case 7: RoleChangeAttrAction::Create(V(book, 0), V(book, 1), true); break;
    default: break;
  }
  AbilityViews::TipText(DescUtils::Fill(book.desc, book.vars));
}

bool BookFuns::UseBook() {
  if (const BookTemp* book = DrawBook()) ApplyBook(*book);
  // True even when no row could be drawn.
  return true;
}

}  // namespace pelto
