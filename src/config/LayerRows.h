#pragma once
#include <map>
#include <utility>
#include <vector>

#include "config/ConfigMap.h"

namespace pelto {

// The rows of a table that a draw on one layer picks from, by kind (an
// element type, a monster grade, a treasure source) and layer, in table
// order: every layer draws from the same few lists, so a world keeps them
// (WorldLocal) until the table is built again.
template <class Row>
class LayerRows {
 public:
  template <class Fits>
  const std::vector<const Row*>& Of(const ConfigMap<Row>& table, int kind, int layer, Fits fits) {
    const std::vector<Row>& rows = table.Values();
    if (generation_ != table.Generation()) {
      generation_ = table.Generation();
      lists_.clear();
    }
    auto [it, fresh] = lists_.try_emplace({kind, layer});
    if (fresh)
      for (const Row& r : rows)
        if (fits(r)) it->second.push_back(&r);
    return it->second;
  }

 private:
  unsigned generation_ = 0;
  std::map<std::pair<int, int>, std::vector<const Row*>> lists_;
};

}  // namespace pelto
