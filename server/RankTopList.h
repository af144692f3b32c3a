#pragma once
#include <string>
#include <vector>

#include "net/RankData.h"

namespace pelto::rankd {

// The best `size` entries, best score first, equal scores in the order they
// were reached (`seq`). A player's score only rises and entries are never
// removed, so offering every new best keeps this exact without the rest of
// the board.
class RankTopList {
 public:
  explicit RankTopList(int size) : size_(static_cast<size_t>(size)) {}

  // A new best of its player, reached as `seq` (reports taken at the same
  // time may come in any order): true when the list changed.
  bool Offer(const RankData& r, long long seq);
  size_t Capacity() const { return size_; }
  // The first `n` entries.
  std::vector<RankData> Entries(size_t n) const;

 private:
  struct Entry {
    long long seq;
    RankData data;
  };
  static bool Before(const Entry& a, const Entry& b);

  size_t size_;
  std::vector<Entry> entries_;  // in list order
};

}  // namespace pelto::rankd
