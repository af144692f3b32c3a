#pragma once

#include "config/ConfigBaseTemp.h"

namespace pelto {

// A role level (key = level). Loaded; no play rule reads it.
struct LeveTemp : ConfigBaseTemp {
  int needexp = 0;  // experience needed to go from this level to the next

  template <class R>
  void Fields(R& r) {
    r("needexp", needexp);
  }
};

}  // namespace pelto
