#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// A map element (doors, gold, chests, shops, cards ...).
struct ElementTemp : ConfigBaseTemp {
  std::string name;        // shown in the element tips
  std::string image;       // picture, resource "Element/" + image
  std::string desc;        // description template, "$i" filled from vars
  int usetype = 0;         // what using it does (2 leaves the layer, 401 is the shop)
  int type = 0;            // placement category: 0 on every layer when layer[0] is 0; 1, 2, 3, 5 drawn per BattleTemp
  int subtype = 0;         // sub-category tested by one skill
  int hidetype = 0;        // after use: 0 stays usable; 1 removed; 2 stays, greyed and used
  std::vector<int> vars;   // parameters of the effect
  std::vector<int> layer;  // [from, to] layers on which it may be drawn
  int rate = 0;            // weight in the random draw
  int opentype = 0;        // 1: a click on the open cell uses it at once; otherwise a click shows its tip
  int useMusic = 0;        // sound id when used

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r.Text("desc", desc);
    r("usetype", usetype);
    r("type", type);
    r("subtype", subtype);
    r("hidetype", hidetype);
    r("vars", vars, FieldRanges::Amount);
    r("layer", layer, FieldRanges::LayerEnd);
    r("rate", rate, FieldRanges::Rate);
    r("opentype", opentype);
    r("useMusic", useMusic);
  }
};

}  // namespace pelto
