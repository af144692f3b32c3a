#pragma once

namespace pelto {

struct CardConst {
  // CardTemp::usedtype: where a played card goes.
  static constexpr int UsedType_Normal = 0;       // the discard pile
  static constexpr int UsedType_LayerRemove = 1;  // out of play for the layer
  // CardTemp::type
  static constexpr int Type_Atk = 1;
  static constexpr int Type_Skill = 2;
  static constexpr int Type_Magic = 3;
  // CardTemp::funtype: targeting mode.
  static constexpr int Fun_ShowMonster = 1;
  static constexpr int Fun_AnyGrid = 2;
};

}  // namespace pelto
