#pragma once
#include <string>

#include "config/ConfigBaseTemp.h"

namespace pelto {

// A sound.
struct MusicTemp : ConfigBaseTemp {
  std::string name;  // the clip's name under "Sound/"

  template <class R>
  void Fields(R& r) {
    r("name", name);
  }
};

}  // namespace pelto
