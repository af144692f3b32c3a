#pragma once
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/WorldPtr.h"
#include "units/Vector2Int.h"

namespace pelto {

// Everything that stands on the battle grid, and the role. Units are always
// held by WorldPtr (they hand themselves to ticks and events).
class BaseUnitData : public EnableWorldPtr<BaseUnitData> {
 public:
  virtual ~BaseUnitData() = default;

  int UnitId = 0;    // MonsterTemp, ElementTemp or RoleTemp row
  int UnitType = 0;  // UnitConst::Type_*
  std::string Uid;
  int PosIndex = -1;  // cell 0-15; -1 until placed
  bool IsShow = false;
  Vector2Int Pos;

  virtual void Init() {}
  virtual void SetPos(int index);
  virtual void Show() { IsShow = true; }

  // The same object as a WorldPtr of its own class; null for a unit that
  // no WorldPtr holds.
  template <typename T>
  WorldPtr<T> SelfAs() {
    WorldPtr<BaseUnitData> self = weak_from_this().lock();
    // A unit asked for its own class, the usual case, needs no search of the class tree.
    if (self && typeid(*self) == typeid(T)) return std::static_pointer_cast<T>(std::move(self));
    return std::dynamic_pointer_cast<T>(std::move(self));
  }
};

}  // namespace pelto
