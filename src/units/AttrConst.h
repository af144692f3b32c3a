#pragma once

namespace pelto {

// Attribute keys. The attribute table stores them as decimal text ("1", "105").
struct AttrConst {
  static constexpr int HpMax = 1;
  static constexpr int Hp = 2;
  static constexpr int Atk = 3;
  static constexpr int Def = 4;
  static constexpr int Miss = 6;
  static constexpr int MpCut = 8;
  static constexpr int ToxinTimes = 105;
  static constexpr int HitAttack = 108;
  static constexpr int BloodTimes = 109;
  static constexpr int GoldAdd = 201;
  static constexpr int ShopScale = 202;
  static constexpr int KillSkill_Num = 301;
  static constexpr int KillSkill_Times = 302;
};

}  // namespace pelto
