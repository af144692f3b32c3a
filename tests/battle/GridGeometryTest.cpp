/*
 * Checks the arithmetic of the 4 by 4 battle grid and the cell list by calling them directly,
 * without a driver or a running battle. Cells are numbered row by row from the top left, and the
 * expected values are written out by hand or follow from that numbering. The cell list is instead
 * compared with a plain vector that receives the same changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "battle/CellList.h"
#include "battle/MapConst.h"
#include "battle/UnitRangeUtils.h"

namespace pelto {
namespace {

struct Neighbours {
  int cell;
  std::vector<int> four;  // up, right, down, left
  std::vector<int> five;  // self, left, right, up, down
};

class CellNeighbourhood : public testing::TestWithParam<Neighbours> {};

// Vectors compare element by element, so the order counts, and the two functions differ in it:
// cell 5 gives 1, 6, 9, 4 from one and 5, 4, 6, 1, 9 from the other. A neighbour off the grid is
// left out with no placeholder, so corner 0 gives just 1, 4.
TEST_P(CellNeighbourhood, FourAndFiveFollowTheirOrdersAndStayOnTheGrid) {
  const Neighbours& n = GetParam();
  EXPECT_EQ(UnitRangeUtils::GetFourGrids(n.cell), n.four);
  EXPECT_EQ(MapConst::GetFiveIndexs(n.cell), n.five);
}

INSTANTIATE_TEST_SUITE_P(Cells, CellNeighbourhood,
                         testing::Values(Neighbours{0, {1, 4}, {0, 1, 4}},              // top-left corner
                                         Neighbours{3, {7, 2}, {3, 2, 7}},              // top-right corner
                                         Neighbours{12, {8, 13}, {12, 13, 8}},          // bottom-left corner
                                         Neighbours{15, {11, 14}, {15, 14, 11}},        // bottom-right corner
                                         Neighbours{5, {1, 6, 9, 4}, {5, 4, 6, 1, 9}},  // inner
                                         Neighbours{4, {0, 5, 8}, {4, 5, 0, 8}},        // left edge: 3 is not beside 4
                                         Neighbours{7, {3, 11, 6}, {7, 6, 3, 11}},      // right edge: 8 is not beside 7
                                         Neighbours{2, {3, 6, 1}, {2, 1, 3, 6}},        // top edge
                                         Neighbours{13, {9, 14, 12}, {13, 12, 14, 9}}));  // bottom edge

TEST(GridGeometry, IndexAndCoordinatesRoundTrip) {
  for (int i = 0; i < MapConst::GridCount; ++i) {
    Vector2Int v = MapConst::IndexToVec(i);
    // Cell 6 is column 2, row 1, and 1 * 4 + 2 leads back to 6.
    EXPECT_EQ(v.x, i % 4);
    EXPECT_EQ(v.y, i / 4);
    EXPECT_EQ(MapConst::XYToIndex(v.x, v.y), i);
  }
}

TEST(GridGeometry, MapPositionsAreCellCentres) {
  EXPECT_EQ(MapConst::IndexToMapPos(5), (Vector2{345, 345}));
  EXPECT_EQ(MapConst::IndexToMapPos(0), (Vector2{115, 115}));
  // Cells are 230 wide with the first centre at 115: column 2 gives 115 + 460 = 575, row 3 gives
  // 115 + 690 = 805.
  EXPECT_EQ(MapConst::IndexToMapPos(14), (Vector2{575, 805}));
}

TEST(GridGeometry, AllRangeIsOneSharedAscendingList) {
  const auto& all = UnitRangeUtils::GetAllRange();
  ASSERT_EQ(all.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(all[i], i);
  // Compares addresses, so both calls must return a reference to the same object.
  EXPECT_EQ(&all, &UnitRangeUtils::GetAllRange());
}

TEST(GridGeometry, OffGridCellsHaveNoNeighbours) {
  EXPECT_TRUE(UnitRangeUtils::GetFourGrids(-1).empty());
  EXPECT_TRUE(UnitRangeUtils::GetFourGrids(16).empty());
}

// A cell list answers membership as the plain list it holds would, through
// every kind of change, for cells on the grid, beyond it and below it.
TEST(CellListTest, MembershipFollowsThePlainListThroughEveryChange) {
  // The fixed seed makes a failing step come up again on the next run.
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> cell(-3, 70);
  std::uniform_int_distribution<int> op(0, 9);
  CellList list;
  std::vector<int> plain;
  for (int step = 0; step < 2000; ++step) {
    int c = cell(gen);
    // Of ten kinds, one clears, one assigns, three remove and five append, so the list tends to
    // grow between resets.
    int kind = op(gen);
    if (kind == 0) {
      list.clear();
      plain.clear();
    } else if (kind == 1) {
      // Holds c twice, so assignment has to cope with repeats.
      plain = {c, c, cell(gen)};
      list = plain;
    } else if (kind <= 4) {
      list.Remove(c);
      std::erase(plain, c);
    } else {
      list.push_back(c);
      plain.push_back(c);
    }
    ASSERT_EQ(list.Cells(), plain) << "step " << step;
    // Asks beyond both ends of the -3 to 70 that can be inserted, so some answers must be no at
    // every step.
    for (int q = -5; q <= 75; ++q)
      ASSERT_EQ(list.Contains(q), std::find(plain.begin(), plain.end(), q) != plain.end())
          << "cell " << q << " at step " << step;
  }
}

TEST(CellListTest, RemoveTakesEveryRepeatAndKeepsTheOthersInOrder) {
  // The repeats sit at the front, in the middle and at the end.
  CellList list{5, 2, 5, 9, 5};
  list.Remove(5);
  EXPECT_EQ(list.Cells(), (std::vector<int>{2, 9}));
  EXPECT_FALSE(list.Contains(5));
  EXPECT_TRUE(list.Contains(2) && list.Contains(9));
}

}  // namespace
}  // namespace pelto
