#pragma once
#include <string>
#include <vector>

#include "config/ConfigBaseTemp.h"
#include "config/FieldRange.h"

namespace pelto {

// Every skill: role, card, monster, treasure and map skills.
struct SkillTemp : ConfigBaseTemp {
  std::string name;         // shown when the skill fires and in tips
  std::string desc;         // description template
  std::string icon;         // resource "Image/Skill/" + icon
  int tempid = 0;           // which skill behaviour implements it
  std::vector<int> parm;    // parameters
  std::vector<int> lvparm;  // parameters when the owning card is levelled up
  int tickBy = 0;           // tick type that triggers it
  int contick = 0;          // 0 any ticker, 1 only when the owner is the ticker
  int grouptype = 0;        // 5 marks a map skill
  int usetype = 0;          // not read
  int level = 0;            // for map skills, the band of ten layers it belongs to

  template <class R>
  void Fields(R& r) {
    r.Text("name", name);
    r.Text("desc", desc);
    r("icon", icon);
    r("tempid", tempid);
    r("parm", parm, FieldRanges::Amount);
    r("lvparm", lvparm, FieldRanges::Amount);
    r("tickBy", tickBy);
    r("contick", contick);
    r("grouptype", grouptype);
    r("usetype", usetype);
    r("level", level);
  }

  // The raw description template of skill id.
  static std::string GetTempDesc(int id);
  // The description with $i -> highlighted parm[i].
  static std::string GetDesc(int id);
};

}  // namespace pelto
