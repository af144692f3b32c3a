#pragma once

namespace pelto {

struct BuffConst {
  static constexpr int Hold = 1;
  static constexpr int NotHold = 0;
  static constexpr int Tick_Add = 0;
  static constexpr int Tick_Tick = 1;
  // Buff rows the game names.
  static constexpr int RecvHp = 1;
  static constexpr int Toxin = 2;
  static constexpr int RoundAttr = 3;
  static constexpr int Blood = 4;
  static constexpr int LayerAttr = 5;
  static constexpr int KillSkillA = 9;
  static constexpr int KillSkillB = 10;
  // BuffTemp::addtype
  static constexpr int Add_Normal = 0;
  static constexpr int Add_TimesAdd = 1;
  // BuffTemp::removetype
  static constexpr int Remove_Normal = 0;
  static constexpr int Remove_Layer = 1;
  // Times given as 999 means lasting; stored as the largest int.
  static constexpr int Permanent = 999;
};

}  // namespace pelto
