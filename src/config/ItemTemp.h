#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"

namespace pelto {

// An item. Loaded with the others; no field is read.
struct ItemTemp : ConfigBaseTemp {
  std::string name;
  std::string image;
  std::string desc;
  int usetype = 0;
  int subtype = 0;
  std::vector<int> vars;
  int price = 0;

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r.Text("desc", desc);
    r("usetype", usetype);
    r("subtype", subtype);
    r("vars", vars);
    r("price", price);
  }
};

}  // namespace pelto
