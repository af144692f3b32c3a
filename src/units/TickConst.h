#pragma once
#include <memory>
#include <variant>

#include "platform/WorldPtr.h"

namespace pelto {

class BattleUnitData;
class CardData;
class Damage;
class ElementData;
class KillSkillData;
class MonsterData;
class SkillData;
class TreasureData;

// The subject of a tick: nothing, a boxed int (layer, cell), or a model object.
using TickObj =
    std::variant<std::monostate, int, WorldPtr<Damage>, WorldPtr<SkillData>, WorldPtr<MonsterData>,
                 WorldPtr<TreasureData>, WorldPtr<CardData>, WorldPtr<KillSkillData>, WorldPtr<ElementData>>;

// Typed access to a tick's subject: null when it holds another kind.
template <typename T>
WorldPtr<T> TickAs(const TickObj& obj) {
  auto* p = std::get_if<WorldPtr<T>>(&obj);
  return p ? *p : nullptr;
}

// The numbered battle events and their conditions. They sit here, below the
// battle, because units and abilities name them; BattleTick (the dispatcher)
// carries them under its own name.
struct TickConst {
  static constexpr int Tick_Use = 0;
  static constexpr int Tick_RoundStart = 1;
  static constexpr int Tick_Hit = 2;
  static constexpr int Tick_Attack = 3;
  static constexpr int Tick_NextLayer = 4;
  static constexpr int Tick_Get = 5;
  static constexpr int Tick_Dead = 6;
  static constexpr int Tick_Kill = 7;
  static constexpr int Tick_Remove = 8;
  static constexpr int Tick_GetTreasure = 9;
  static constexpr int Tick_RemoveTreasure = 10;
  static constexpr int Tick_RoundEnd = 11;
  static constexpr int Tick_MonShow = 12;
  static constexpr int Tick_UseCard = 13;
  static constexpr int Tick_OpenGrid = 14;
  static constexpr int Tick_UseKillSkill = 15;
  static constexpr int Tick_UseEle = 16;
  static constexpr int Tick_UseToxin = 17;

  static constexpr int TickCon_All = 0;
  static constexpr int TickCon_Self = 1;

  // 0: any ticker; 1: only when the ticker is self.
  static bool TickCondition(int con, const WorldPtr<BattleUnitData>& self, const WorldPtr<BattleUnitData>& ticker) {
    if (con == TickCon_All) return true;
    return con == TickCon_Self && self && self == ticker;
  }
};

}  // namespace pelto
