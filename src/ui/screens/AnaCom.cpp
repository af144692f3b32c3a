/*
 * Fills the run's statistics fields, showing 0 wherever the run or a list entry is absent.
 * OnConstruct binds the fields and groups them into arrays, which SetData walks by index alongside
 * the run's lists.
 */
#include "ui/screens/AnaCom.h"

#include <string>

#include "items/RoleExData.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
int At(const std::vector<int>& list, size_t i) { return i < list.size() ? list[i] : 0; }

void Put(ui::GTextField* field, int n) {
  if (field) field->SetText(std::to_string(n));
}
}  // namespace

const ComponentBinding& AnaCom::Binding() {
  using B = ComponentBinding;
  static const B b{"LayerEnd",
                   "AnaCom",
                   {B::Child("kill0", &AnaCom::kill0), B::Child("kill1", &AnaCom::kill1),
                    B::Child("kill2", &AnaCom::kill2), B::Child("money0", &AnaCom::money0),
                    B::Child("money1", &AnaCom::money1), B::Child("score", &AnaCom::scoretext)}};
  return b;
}

void AnaCom::OnConstruct() {
  Binding().Apply(*this, *this);
  // Copied after Apply has filled the pointers; any earlier the arrays would hold nulls and Put
  // would skip them.
  killTexts = {kill0, kill1, kill2};
  moneyTexts = {money0, money1};
}

void AnaCom::SetData() {
  const auto& role = GameData::Player() ? GameData::Player()->Role : nullptr;
  const RoleExData* run = role ? role->Exdata.get() : nullptr;
  const GameAnaData* ana = run ? run->AnaData.get() : nullptr;
  // With two entries in MonKills, the third field shows 0.
  for (size_t i = 0; i < killTexts.size(); ++i) Put(killTexts[i], ana ? At(ana->MonKills, i) : 0);
  for (size_t i = 0; i < moneyTexts.size(); ++i) Put(moneyTexts[i], ana ? At(ana->MoneyGet, i) : 0);
  // The score needs just the run, so it is shown even when the run has no AnaData.
  Put(scoretext, run ? run->Score() : 0);
}

}  // namespace pelto
