#pragma once
// A battle played through pelto-headless: the script grows command by command
// and is replayed from the start (same seed, same tables) whenever the test
// needs to look at the game, so each look sees exactly what a single
// interactive session would.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "battle/UnitRangeUtils.h"

namespace pelto::test {

using J = nlohmann::ordered_json;

class BattlePlay {
 public:
  BattlePlay(const std::string& fixture, int seed, int level = 0) {
    args = {"--config", Fixture(fixture)};
    script = "seed " + std::to_string(seed) + "\nnewrun 1 " + std::to_string(level) + "\nrun\n";
  }

  BattlePlay& Do(const std::string& line) {
    script += line + "\n";
    return *this;
  }
  DriverResult Run() const { return RunDriver(script, args); }
  // The state after everything so far.
  J State() const { return RunDriver(script + "state\n", args).LastState(); }

  // Taps closed cells (the lowest first) and runs until every cell is open.
  void OpenAll() {
    for (int i = 0; i < 16; ++i) {
      J s = State();
      if (s["closed"].empty()) return;
      Do("tap " + std::to_string(s["closed"][0].get<int>())).Do("run");
    }
  }

  std::string script;
  std::vector<std::string> args;
};

inline std::vector<int> Ints(const J& list) {
  std::vector<int> v;
  for (auto& x : list) v.push_back(x.get<int>());
  return v;
}

inline std::vector<J> Shown(const J& state) {
  std::vector<J> out;
  for (auto& m : state["monsters"])
    if (m["shown"].get<bool>() && !m["dead"].get<bool>()) out.push_back(m);
  return out;
}

// Index of the event name in a driver's {"events":[...]} line, or -1.
inline int Pos(const J& events, const std::string& name, bool last = false) {
  int found = -1;
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i] == name) {
      found = static_cast<int>(i);
      if (!last) return found;
    }
  return found;
}

}  // namespace pelto::test
