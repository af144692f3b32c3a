#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// A playable role.
struct RoleTemp : ConfigBaseTemp {
  std::string name;        // shown on role selection and leaderboard rows
  std::string image;       // portrait, resource "Role/" + image
  std::string desc;        // not read
  int hp = 0;              // maximum and starting hit points
  int treasure = 0;        // treasure id given at the start of a run
  std::vector<int> skill;  // starting deck: flat (card id, copies) pairs
  int price = 0;           // profile money that unlocks a role that is not open
  int cardnum = 0;         // cards drawn each round
  int soul = 0;            // maximum soul
  int hitmusic = 0;        // sound id when the role is hit
  int cardhp = 0;          // damage the role takes each time it ends its turn
  int isopen = 0;          // 1: available without unlocking

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r.Text("desc", desc);
    r("hp", hp, FieldRanges::Points);
    r("treasure", treasure);
    r("skill", skill, PairRange{FieldRanges::Id, FieldRanges::Copies});
    r("price", price);
    r("cardnum", cardnum, FieldRanges::Draw);
    r("soul", soul, FieldRanges::Soul);
    r("hitmusic", hitmusic);
    r("cardhp", cardhp, FieldRanges::Amount);
    r("isopen", isopen);
  }
};

}  // namespace pelto
