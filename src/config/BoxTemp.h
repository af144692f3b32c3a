#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"

namespace pelto {

// A box. Loaded with the others; no field is read.
struct BoxTemp : ConfigBaseTemp {
  std::string name;
  int minscore = 0;
  int rate = 0;
  int fun = 0;
  std::vector<int> vars;

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("minscore", minscore);
    r("rate", rate);
    r("fun", fun);
    r("vars", vars);
  }
};

}  // namespace pelto
