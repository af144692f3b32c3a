#pragma once
#include <string>

#include "config/ConfigBaseTemp.h"

namespace pelto {

// A buff.
struct BuffTemp : ConfigBaseTemp {
  std::string name;    // used in log lines
  std::string desc;    // not read
  std::string icon;    // resource "Image/Buff/" + icon; "0" means no icon
  int ticktype = 0;    // tick type on which it acts
  int tickfun = 0;     // which buff behaviour implements it
  int addtype = 0;     // how a second copy combines with the first
  int removetype = 0;  // 1: removed when the role enters the next layer
  int contick = 0;     // 0 any ticker, 1 only when the owner is the ticker
  int ishow = 0;       // 1: shown in the unit's buff list
  int isshownum = 0;   // 1: its count is shown

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r.Text("desc", desc);
    r("icon", icon);
    r("ticktype", ticktype);
    r("tickfun", tickfun);
    r("addtype", addtype);
    r("removetype", removetype);
    r("contick", contick);
    r("ishow", ishow);
    r("isshownum", isshownum);
  }
};

}  // namespace pelto
