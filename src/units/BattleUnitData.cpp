/*
 * Empties a fighting unit's lists and applies damage records to it. OnHit reveals a hidden unit,
 * rolls for a miss, then changes armour or hit points through the attribute table. A physical blow
 * can go on to send a counter-attack to the unit named by the record's Source.
 */
#include "units/BattleUnitData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/RandomUtil.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/IntUtils.h"
#include "units/UnitConst.h"
#include "units/UnitLinks.h"

namespace pelto {

void BattleUnitData::Init() {
  BaseUnitData::Init();
  BuffList.clear();
  buffRemoveCache.clear();
  SkillList.clear();
  // The kept tick mask was worked out from the lists just emptied, so it must stop counting as
  // current.
  StirMask::UnitsChanged();
}

void BattleUnitData::OnHit(const WorldPtr<Damage>& dmg) {
  if (!dmg || Attr.IsDead) return;
  if (!IsShow && dmg->Type != DmgConst::Type_RecvHp) {
    UnitLinks::OpenGrid(PosIndex);
    IsShow = true;
  }
  // A record that arrives already marked as a miss stays one, whatever this roll gives.
  if (Attr.GetAttr(AttrConst::Miss) >= RandomUtil::RandomMax(1, 100)) dmg->Effect = DmgConst::Effect_Miss;
  bool missed = dmg->Effect == DmgConst::Effect_Miss;

  switch (dmg->Type) {
    case DmgConst::Type_phy:
      if (!missed) {
        // Armour first, then hit points; in 64 bits, as either may be at an end of the int range.
        std::int64_t d = Attr.GetAttr(AttrConst::Def);
        std::int64_t n = dmg->Num;
        // With armour 5, a blow of -3 leaves armour 2. A blow of -8 takes all 5 and passes 5 - 8 =
        // -3 on to hit points.
        if (std::abs(n) < d) {
          Attr.ChangeAttr(AttrConst::Def, dmg->Num);
        } else {
          Attr.ChangeAttr(AttrConst::Def, IntUtils::Clamp(-d, "armour"));
          Attr.ChangeAttr(AttrConst::Hp, IntUtils::Clamp(d + n, "damage"));
        }
      }
      break;
    case DmgConst::Type_magic:
    case DmgConst::Type_true:
    case DmgConst::Type_RecvHp:
      if (!missed) Attr.ChangeAttr(AttrConst::Hp, dmg->Num);
      return;
    case DmgConst::Type_Def:
      if (!missed) Attr.ChangeAttr(AttrConst::Def, dmg->Num);
      return;
    default: return;
  }

  // Counter-attack on a physical blow (a counter-attack itself never provokes one).
  bool provokes = dmg->Effect == DmgConst::Effect_Normal || dmg->Effect == DmgConst::Effect_Crit ||
                  dmg->Effect == DmgConst::Effect_Miss;
  int hitAttack = Attr.GetAttr(AttrConst::HitAttack);
  if (!provokes || dmg->Source.empty() || hitAttack < 1) return;
  auto source = UnitLinks::UnitByUid(dmg->Source);
  auto self = SelfUnit();
  // The bonus goes in as a loss and GetDmg deepens it by this unit's attack: HitAttack 2 with Atk
  // 3 sends -5.
  UnitLinks::Hit(source, DmgUtil::GetDmg(self, -hitAttack, DmgConst::Type_phy, DmgConst::Effect_HitAttack, true));
}

}  // namespace pelto
