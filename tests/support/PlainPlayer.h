#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "DriverSession.h"
#include "profile/RunRecord.h"

namespace pelto::test {

// Whether the state line shows `view`.
bool Shows(const nlohmann::ordered_json& state, const char* view);

// A plain player over the driver: answers every screen (takes the first card
// a layer offers, tries a shop's first card and treasure), plays the first card on a shown monster, opens cells,
// tries each element once, ends the round when nothing is left. The same
// states give the same presses, so a seed gives one whole run.
class PlainPlayer {
 public:
  explicit PlainPlayer(DriverSession& d) : d_(d) {}

  // Presses on from state `s` until the death or end screen shows, or
  // `moves` presses were made (a save point); the last state.
  nlohmann::ordered_json Play(nlohmann::ordered_json s, int moves);

 private:
  std::string Press(const nlohmann::ordered_json& s, int n);
  std::string Turn(const nlohmann::ordered_json& s, int n);

  DriverSession& d_;
  std::set<int> taken_;
  std::set<std::string> tried_;
  int shopPresses_ = 0;
};

// The run's recording as the driver's `record` prints it (a test failure and
// an empty one when none is printed).
RunRecord RecordingOf(DriverSession& d);

}  // namespace pelto::test
