#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// An effect of the book element.
struct BookTemp : ConfigBaseTemp {
  std::string desc;       // shown in a tip when used, "$i" filled from vars
  int usetype = 0;        // the effect
  std::vector<int> vars;  // parameters
  int rate = 0;           // weight of the random choice among books

  template <class R>
  void Fields(R& r) {
    r.Text("desc", desc);
    r("usetype", usetype);
    r("vars", vars, FieldRanges::Amount);
    r("rate", rate, FieldRanges::Rate);
  }
};

}  // namespace pelto
