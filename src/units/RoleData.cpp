/*
 * Prepares the hero for a run. Create resets the unit, takes hit points from its row and passes
 * itself to UnitLinks::NewRun, while AddBornBuff adds the configured attribute bonuses and refills
 * Hp.
 */
#include "units/RoleData.h"

#include "app/Util.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/RoleTemp.h"
#include "units/AttrConst.h"
#include "units/UnitConst.h"
#include "units/UnitLinks.h"

namespace pelto {

WorldPtr<RoleData> RoleData::Create(int id, int level) {
  GameLevel = level;
  GameLayer = 1;
  Init();
  Uid = Util::GetUniqueId();
  IsShow = true;
  UnitId = id;
  UnitType = UnitConst::Type_Role;
  // A new table drops the old attributes and the death mark; it copies Uid, which must therefore
  // be set first.
  Attr = AttrData(Uid);
  int hp = Temp() ? Temp()->hp : 0;
  Attr.SetAttr(AttrConst::HpMax, hp, true);
  Attr.SetAttr(AttrConst::Hp, hp, true);
  Attr.SetAttr(AttrConst::Atk, 0, true);
  UnitLinks::NewRun(*this);
  return SelfAs<RoleData>();
}

void RoleData::AddBornBuff() {
  const auto& pairs = GameTemp::Inst().bornbuffs;
  // A last key without an amount is skipped: five numbers make two pairs.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) Attr.ChangeAttr(pairs[i], pairs[i + 1]);
  Attr.SetAttr(AttrConst::Hp, Attr.GetAttr(AttrConst::HpMax), true);
}

const RoleTemp* RoleData::Temp() {
  if (!temp) temp = ConfigManager::Registered().RoleConfig.Get(UnitId);
  return temp;
}

}  // namespace pelto
