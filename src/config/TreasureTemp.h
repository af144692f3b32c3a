#pragma once
#include <functional>
#include <optional>
#include <string>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// A treasure.
struct TreasureTemp : ConfigBaseTemp {
  std::string name;   // title
  std::string image;  // resource "Image/Treasure/" + image (card face: "Image/Card/" + image)
  int skillid = 0;    // the treasure's skill; its description is the treasure's text
  int price = 0;      // base shop price
  int layer = 0;      // first layer from which it can be drawn; 0 never drawn
  int source = 0;     // which draw offers it; 1 the ordinary treasure draw
  int level = 0;      // not read
  int openinit = 0;   // not read

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r("skillid", skillid);
    r("price", price, FieldRanges::Price);
    r("layer", layer, FieldRanges::LayerEnd);
    r("source", source);
    r("level", level);
    r("openinit", openinit);
  }

  // The text of treasure id for offers and lists: its skill's template; $atk i
  // also carries the attack of the role of the run in progress, if any.
  static std::string GetDesc(int id);

  // Where GetDesc learns the attack of the run's role: no run (the default)
  // is nullopt. Set by the layer that owns the run in progress.
  using RunAtkSource = std::function<std::optional<int>()>;
  static void SetRunAtkSource(RunAtkSource source);
};

}  // namespace pelto
