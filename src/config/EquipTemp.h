#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// Equipment. Only vars is read.
struct EquipTemp : ConfigBaseTemp {
  std::string name;
  std::string image;
  std::string desc;
  int skill = 0;
  int pos = 0;
  int layer = 0;
  int price = 0;
  std::vector<int> vars;  // (attribute key, amount) pairs added to and removed from the wearer

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r.Text("desc", desc);
    r("skill", skill);
    r("pos", pos);
    r("layer", layer);
    r("price", price);
    r("vars", vars, FieldRanges::Amount);
  }
};

}  // namespace pelto
