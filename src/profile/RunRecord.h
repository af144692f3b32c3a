#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimMove.h"

namespace pelto {

// A run's recording: what it started from and every press of the player's
// with the frame it was made on, enough for the rules to play the run again
// (the leaderboard checks a reported score that way). Kept in the run state
// and saved with it, so a continued run goes on recording.
struct RunRecord {
  static constexpr int kVersion = 1;

  // The clock of a continued run: from move `at` on, the frames are the
  // new process's, which stood at `frame` there.
  struct Clock {
    std::size_t at = 0;
    std::int64_t frame = 0;
    bool operator==(const Clock&) const = default;
  };

  std::string player;      // the player's uid
  std::string tables;      // TablesHash() of the tables played on
  std::int64_t seed = -1;  // the generator's seed at the run's start; -1: none (cannot be played again)
  int role = 1;
  int level = 0;
  bool bonus = false;      // started with the birth bonus
  std::int64_t start = 0;  // the frame the run started on
  std::vector<int> lvup;   // the profile's upgraded cards at the start
  std::vector<SimMove> moves;
  std::vector<Clock> clocks;

  // A content hash of the tables this process reads ("fnv1a64:<hex>").
  static std::string TablesHash();

  // The recording as sent to the leaderboard: Base64 of gzip of its JSON.
  std::string Pack() const;
  // A packed recording back; none, with `why`, when it is not one or
  // unpacks to more than `maxBytes`.
  static std::optional<RunRecord> Unpack(const std::string& packed, std::size_t maxBytes, std::string& why);
};

void to_json(nlohmann::ordered_json& j, const RunRecord& r);
// Throws nlohmann::json::exception (or std::runtime_error) when it is no recording.
void from_json(const nlohmann::ordered_json& j, RunRecord& r);

// The current run's recording, fed by the presses of the battle and the run
// screens. Recording is on by default; a simulator turns it off.
class RunRecorder {
 public:
  // A new run: its recording starts (none when off, or without a seed: such
  // a run cannot be played again).
  static void Begin(int role, int level, bool bonus, std::int64_t seed);
  // A press, with the current frame.
  static void Note(SimMove move);
  // The same for a move of a kind and its cell or places, built only while
  // the run is recorded: a simulator's run is not, and presses are its loop.
  static void Note(SimMove::Kind kind, int a = -1, int b = -1) {
    if (Current()) Note(MoveOf(kind, a, b));
  }
  // The run goes on in this process from a save (whose role brought the
  // recording as it was there). With `entered` the save is a layer's
  // entry: the last press (the one that entered the layer) happens now.
  static void Resumed(bool entered);
  // Something the rules cannot play again changed the run (an ad's reward
  // other than the rebirth): its recording can no longer verify it (logged).
  static void Spoil(const std::string& why);
  static RunRecord* Current();
  static void SetEnabled(bool on);
};

// The place of x in a list the recording names by place (an offer, a
// shop's wares, a hand); -1 when it is not there.
template <class T>
int IndexOf(const std::vector<T>& list, const T& x) {
  auto it = std::find(list.begin(), list.end(), x);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace pelto
