#pragma once
#include <string>

#include "config/ConfigBaseTemp.h"

namespace pelto {

// A level-up skill offer. Loaded; no play rule reads it.
struct LvSkillTemp : ConfigBaseTemp {
  std::string name;
  int type = 0;     // the group of the offer
  int skillid = 0;  // the skill offered
  int lv = 0;
  int nextid = 0;  // the id of the next stronger offer of the same line

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("type", type);
    r("skillid", skillid);
    r("lv", lv);
    r("nextid", nextid);
  }
};

}  // namespace pelto
