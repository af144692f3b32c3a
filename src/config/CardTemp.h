#pragma once
#include <string>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// A card.
struct CardTemp : ConfigBaseTemp {
  std::string name;   // card title
  std::string image;  // not read
  int skillid = 0;    // the skill that playing the card casts; its description is the card's text
  int num = 0;        // copies of this card in the pool new cards are offered from
  int act = 0;        // energy cost
  int lvact = 0;      // energy cost when levelled up
  int type = 0;       // 1 attack, 2 skill, 3 special skill
  int price = 0;      // base shop price
  int layer = 0;      // not read
  int level = 0;      // rarity level for random draws
  int funtype = 0;    // how its target range is shown
  int usedtype = 0;   // 0 a played card goes to the discard pile; 1 removed when played

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r("image", image);
    r("skillid", skillid);
    r("num", num, FieldRanges::Copies);
    r("act", act, FieldRanges::Energy);
    r("lvact", lvact, FieldRanges::Energy);
    r("type", type);
    r("price", price, FieldRanges::Price);
    r("layer", layer);
    r("level", level);
    r("funtype", funtype);
    r("usedtype", usedtype);
  }

  static constexpr int UsedUpWord = 27;  // appended to the text of a card used up when played

  // The text of a card that is not in play (handbook, offers): its skill's
  // template filled from lvparm when lvup, else parm.
  static std::string Desc(int id, bool lvup);
};

}  // namespace pelto
