#pragma once

namespace pelto {

// Constants of the skill framework.
struct SkillConst {
  static constexpr int Card_Max = 1;
  static constexpr int Card_Num = 2;
  static constexpr int Card_Look = 3;

  // SkillData::Source: where a skill comes from.
  static constexpr int Group_Treasure = 1;
  static constexpr int Group_Card = 2;
  static constexpr int Group_Mon = 3;
  static constexpr int Group_MonRace = 4;
  // SkillTemp::grouptype of a layer's map skill.
  static constexpr int Group_Map = 5;

  // CardTemp::type as the skills read it.
  static constexpr int CardType_Atk = 1;
  static constexpr int CardType_Magic = 2;
  static constexpr int CardType_Secret = 3;
};

}  // namespace pelto
