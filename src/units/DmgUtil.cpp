/*
 * Builds the damage records that OnHit applies, taking attack and miss chance from the units'
 * attribute tables. A loss is negative, so attack is subtracted from the number. The source's Uid
 * goes into the record, which lets the target find whom to strike back.
 */
#include "units/DmgUtil.h"

#include <algorithm>
#include <cstdint>

#include "app/RandomUtil.h"
#include "platform/WorldSpare.h"
#include "units/AttrConst.h"
#include "units/BattleUnitData.h"
#include "units/DmgConst.h"
#include "units/IntUtils.h"

namespace pelto {
namespace {
// Records live for one hit, one after another: the last one is made again.
WorldPtr<Damage> NewDmg(int num, int type, int effect) {
  auto dmg = WorldSpare<Damage, 4>::Make();
  dmg->Num = num;
  dmg->Type = type;
  dmg->Effect = effect;
  return dmg;
}
}  // namespace

WorldPtr<Damage> DmgUtil::GetDmg(const WorldPtr<BattleUnitData>& unit, int num, int type, int effect, bool addatk) {
  auto dmg = NewDmg(num, type, effect);
  if (!unit) return dmg;
  dmg->Source = unit->Uid;
  bool blow = type != DmgConst::Type_RecvHp && type != DmgConst::Type_Def;
  // A num of -2 with Atk 3 gives -5. A num of 4 with Atk 1 would give 3, a gain, so min turns it
  // into -1.
  if (effect != DmgConst::Effect_Blood && addatk && blow)
    dmg->Num = std::min(-1, IntUtils::Clamp(std::int64_t{num} - unit->Attr.GetAttr(AttrConst::Atk), "damage"));
  return dmg;
}

WorldPtr<Damage> DmgUtil::GetAttackDamage(const WorldPtr<BattleUnitData>& source,
                                          const WorldPtr<BattleUnitData>& target) {
  auto dmg = NewDmg(0, DmgConst::Type_phy, DmgConst::Effect_Normal);
  if (source) {
    dmg->Num = IntUtils::Clamp(-std::int64_t{source->Attr.GetAttr(AttrConst::Atk)}, "damage");
    dmg->Source = source->Uid;
  }
  // Only the effect changes on a miss; the number stays in the record, and OnHit is what leaves it
  // unapplied.
  if (target && target->Attr.GetAttr(AttrConst::Miss) >= RandomUtil::RandomMax(1, 100))
    dmg->Effect = DmgConst::Effect_Miss;
  return dmg;
}

}  // namespace pelto
