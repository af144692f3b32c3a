/*
 * Converts a grid index to its column and row, to the centre point of its cell, and to the cross
 * of cells around it.
 */
#include "battle/MapConst.h"

namespace pelto {

Vector2Int MapConst::IndexToVec(int index) { return {index % MapW, index / MapW}; }

Vector2 MapConst::PosToMapPos(int x, int y) {
  return {static_cast<float>(GridWidth * x + GridWidth / 2), static_cast<float>(GridWidth * y + GridWidth / 2)};
}

// Index 6 is column 2, row 1, so its centre is (575, 345).
Vector2 MapConst::IndexToMapPos(int index) {
  Vector2Int v = IndexToVec(index);
  return PosToMapPos(v.x, v.y);
}

std::vector<int> MapConst::GetFiveIndexs(int index) {
  std::vector<int> list{index};
  int x = index % MapW;
  if (x != 0) list.push_back(index - 1);
  if (x != MapW - 1) list.push_back(index + 1);
  if (index >= MapW) list.push_back(index - MapW);
  if (index < GridCount - MapW) list.push_back(index + MapW);
  return list;
}

}  // namespace pelto
