#pragma once

namespace pelto {

// Damage types and effect codes of a Damage record.
struct DmgConst {
  static constexpr int Type_phy = 0;     // armour first, the rest to Hp
  static constexpr int Type_magic = 1;   // straight to Hp
  static constexpr int Type_true = 2;    // straight to Hp
  static constexpr int Type_RecvHp = 3;  // healing; does not reveal a hidden unit
  static constexpr int Type_Def = 12;    // armour change

  static constexpr int Effect_Normal = 0;
  static constexpr int Effect_Crit = 1;
  static constexpr int Effect_Miss = 2;
  static constexpr int Effect_Invalid = 3;
  static constexpr int Effect_Blood = 4;
  static constexpr int Effect_HitAttack = 5;
  static constexpr int Effect_Toxin = 6;
};

}  // namespace pelto
