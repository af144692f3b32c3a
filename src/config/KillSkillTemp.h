#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// A kill skill.
struct KillSkillTemp : ConfigBaseTemp {
  std::string name;       // title
  std::string image;      // not read
  std::string desc;       // description template
  std::vector<int> vars;  // parameters
  int tick = 0;           // kind of effect
  int ticktype = 0;       // tick type that triggers it
  int tickmusic = 0;      // sound id when it strikes

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r.Text("desc", desc);
    r("vars", vars, FieldRanges::Amount);
    r("tick", tick);
    r("ticktype", ticktype);
    r("tickmusic", tickmusic);
  }
};

}  // namespace pelto
