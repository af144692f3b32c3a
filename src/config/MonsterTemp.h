#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// A monster kind.
struct MonsterTemp : ConfigBaseTemp {
  std::string name;        // shown in the monster tip
  std::string image;       // picture, resource "Monster/" + image
  int hp = 0;              // base hit points, grown by layer and difficulty
  int atk = 0;             // base attack, grown likewise
  int speed = 0;           // base of the action counter
  int atkskill = 0;        // skill id of its attack
  std::vector<int> skill;  // further skill ids; 0 entries are skipped
  int level = 0;           // 1 normal, 2 hard, 3 boss
  int atkmusic = 0;        // sound id when it attacks
  int hitmusic = 0;        // sound id when it is hit
  std::vector<int> layer;  // [from, to] layers on which it may be placed

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r("hp", hp, FieldRanges::Points);
    r("atk", atk, FieldRanges::NonNegative);
    r("speed", speed, FieldRanges::Speed);
    r("atkskill", atkskill);
    r("skill", skill, FieldRanges::Id);
    r("level", level, FieldRanges::Grade);
    r("atkmusic", atkmusic);
    r("hitmusic", hitmusic);
    r("layer", layer, FieldRanges::LayerEnd);
  }
};

}  // namespace pelto
