#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// One record per layer; `id` is the layer number (1, 2, ...).
struct BattleTemp : ConfigBaseTemp {
  std::string name;       // not read
  int moncount = 0;       // monsters placed on the layer, all levels together
  int hardcount = 0;      // of these, monsters of level 2
  int bosscount = 0;      // of these, monsters of level 3
  std::vector<int> ele2;  // [min, max] count of type-2 elements
  std::vector<int> ele3;  // [min, max] count of type-3 elements
  std::vector<int> ele5;  // [min, max] count of type-5 elements
  int elecount = 0;       // type 1, 2, 3 and 5 elements together; type 1 takes the remainder
  int treacount = 0;      // treasures offered when the layer is won

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("moncount", moncount, FieldRanges::OnGrid);
    r("hardcount", hardcount, FieldRanges::OnGrid);
    r("bosscount", bosscount, FieldRanges::OnGrid);
    r("ele2", ele2, FieldRanges::OnGrid);
    r("ele3", ele3, FieldRanges::OnGrid);
    r("ele5", ele5, FieldRanges::OnGrid);
    r("elecount", elecount, FieldRanges::OnGrid);
    r("treacount", treacount, FieldRanges::Offered);
  }
};

}  // namespace pelto
