/*
 * Turns a cell index into grid coordinates, four cells to a row: index 6 becomes (2, 1).
 */
#include "units/BaseUnitData.h"

namespace pelto {

void BaseUnitData::SetPos(int index) {
  PosIndex = index;
  Pos = Vector2Int{index % 4, index / 4};
}

}  // namespace pelto
