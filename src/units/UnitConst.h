/*
 * Plain integer constants that units, elements, monsters and cards are compared against. The
 * groups are separate: the same number, such as 1, recurs in several of them and has a meaning
 * only within its own group.
 */
#pragma once

namespace pelto {

// Kinds of unit, element ids and modes, monster grades and card kinds.
struct UnitConst {
  static constexpr int Type_Mon = 1;
  static constexpr int Type_Ele = 2;
  static constexpr int Type_Role = 3;

  static constexpr int EleType_Card = 99;
  static constexpr int EleId_CloseDoor = 1;
  static constexpr int EleId_Door = 3;
  static constexpr int EleId_Gold = 4;
  static constexpr int EleId_Shop = 401;
  static constexpr int EleId_Card = 1000;

  static constexpr int Mon_Normal = 1;
  static constexpr int Mon_Hard = 2;
  static constexpr int Mon_Boss = 3;

  static constexpr int EleHide_None = 0;
  static constexpr int EleHide_Del = 1;
  static constexpr int EleHide_Gray = 2;

  static constexpr int Card_Attack = 1;
  static constexpr int Card_Skill = 2;
  static constexpr int Card_SpecSkill = 3;
};

}  // namespace pelto
