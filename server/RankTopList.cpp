/*
 * Keeps a bounded, sorted list of best entries in memory: an offer first drops the player's old
 * entry, then inserts the new one at its place and cuts the overflow.
 */
#include "RankTopList.h"

#include <algorithm>

namespace pelto::rankd {

bool RankTopList::Before(const Entry& a, const Entry& b) {
  return a.data.Score != b.data.Score ? a.data.Score > b.data.Score : a.seq < b.seq;
}

bool RankTopList::Offer(const RankData& r, long long seq) {
  auto old =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.data.RoleUid == r.RoleUid; });
  bool changed = old != entries_.end();
  if (changed) entries_.erase(old);
  Entry e{seq, r};
  if (entries_.size() >= size_ && !Before(e, entries_.back())) return changed;
  // Late arrivals still land by seq: with 80 points, seq 5 goes before an 80 of seq 7.
  entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), e, Before), std::move(e));
  if (entries_.size() > size_) entries_.pop_back();
  return true;
}

std::vector<RankData> RankTopList::Entries(size_t n) const {
  std::vector<RankData> out;
  for (size_t i = 0; i < std::min(n, entries_.size()); ++i) out.push_back(entries_[i].data);
  return out;
}

}  // namespace pelto::rankd
