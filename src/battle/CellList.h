#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace pelto {

// A list of grid cells in the order they were put (a save keeps that order,
// repeats included) with a bit per cell beside it, so that "is this cell in
// it", asked on every tap and by every bot, is one test. The list is only
// changed through these members, which keep the bits right.
class CellList {
 public:
  using value_type = int;
  using const_iterator = std::vector<int>::const_iterator;
  using iterator = const_iterator;

  CellList() = default;
  CellList(std::vector<int> cells) : cells_(std::move(cells)) { remask(); }  // a plain list converts
  CellList(std::initializer_list<int> cells) : cells_(cells) { remask(); }

  bool Contains(int cell) const {
    if (cell >= 0 && cell < kBits) return (mask_ >> cell) & 1u;
    return outside_ && walk(cell);
  }
  void push_back(int cell) {
    cells_.push_back(cell);
    mark(cell);
  }
  // Takes out every entry of the cell.
  void Remove(int cell) {
    if (!Contains(cell)) return;
    cells_.erase(std::remove(cells_.begin(), cells_.end(), cell), cells_.end());
    if (cell >= 0 && cell < kBits) mask_ &= ~(std::uint64_t{1} << cell);
  }
  void clear() {
    cells_.clear();
    mask_ = 0;
    outside_ = false;
  }

  // Cells 0 to 63 of the list, cell i as bit i: a whole grid asked at once.
  std::uint64_t Bits() const { return mask_; }
  const std::vector<int>& Cells() const { return cells_; }
  operator const std::vector<int>&() const { return cells_; }  // read as the plain list
  size_t size() const { return cells_.size(); }
  bool empty() const { return cells_.empty(); }
  int operator[](size_t i) const { return cells_[i]; }
  const_iterator begin() const { return cells_.begin(); }
  const_iterator end() const { return cells_.end(); }
  friend bool operator==(const CellList& a, const CellList& b) { return a.cells_ == b.cells_; }

 private:
  static constexpr int kBits = 64;
  // A cell off the bits is rare (an odd save entry): its walk stays out of
  // line so that Contains itself is inlined where the grid is asked.
  [[gnu::noinline]] bool walk(int cell) const { return std::find(cells_.begin(), cells_.end(), cell) != cells_.end(); }
  void mark(int cell) {
    if (cell >= 0 && cell < kBits) mask_ |= std::uint64_t{1} << cell;
    else outside_ = true;
  }
  void remask() {
    mask_ = 0;
    outside_ = false;
    for (int cell : cells_) mark(cell);
  }

  std::vector<int> cells_;
  std::uint64_t mask_ = 0;
  bool outside_ = false;  // a cell off the bits may be in the list: found by a walk
};

// As a JSON array of the cells, in order.
template <class Json>
void to_json(Json& j, const CellList& list) {
  j = list.Cells();
}

}  // namespace pelto
