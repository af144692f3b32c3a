#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameWorld.h"
#include "sim/SimMove.h"

namespace pelto {

class SimBattleScreen;
class SimScreens;

// A run to play: role id, difficulty and the seed of the game's generator.
struct SimRunSetup {
  SimRunSetup() = default;
  SimRunSetup(int r, int l, std::uint32_t s) : role(r), level(l), seed(s) {}

  int role = 1;
  int level = 0;
  std::uint32_t seed = 1;
  bool bonus = false;      // started with the birth bonus
  std::vector<int> lvup;   // the profile's upgraded cards
  std::int64_t start = 0;  // the frame the run starts on
};

// How a run went.
struct SimRunData {
  SimRunSetup setup;
  bool won = false;    // left the last layer
  bool stuck = false;  // stopped by a guard (no progress, a recording ran out): neither won nor lost
  int layer = 0;       // the last layer entered: where a lost run died
  int score = 0;
  int battles = 0;  // layers entered
  int rounds = 0;
  std::int64_t frames = 0;   // game frames the run lasted
  std::int64_t stepped = 0;  // of those, frames actually run (the rest were jumped over)
  int moves = 0;
  std::vector<int> cardsTaken;      // card ids taken from offers, gifts, choices and shops
  std::vector<int> treasuresTaken;  // treasure ids taken from offers and shops
};

// Plays whole runs over the rules alone: one world, its tables loaded once,
// the screen requests answered by a choice source as the screens' buttons
// would answer them. Every run starts from a fresh profile and its setup's frame, so
// its outcome depends on its setup and its source only. One per thread.
class SimRunMgr {
 public:
  // Guards against a source that never moves the run on.
  static constexpr int kMaxMoves = 20000;
  static constexpr std::int64_t kMaxIdleFrames = 200000;

  SimRunMgr();
  ~SimRunMgr();
  SimRunMgr(const SimRunMgr&) = delete;
  SimRunMgr& operator=(const SimRunMgr&) = delete;

  SimRunData Play(const SimRunSetup& setup, ChoiceSource& source);
  // The roles of the tables, in table order, and the last layer.
  std::vector<int> RoleIds();
  int MaxLayer();
  // The content hash of the tables its runs play on (RunRecord::TablesHash).
  std::string TablesHash();
  // With false every frame is stepped (to compare with the frame jump).
  void SetSkip(bool on) { skip_ = on; }

 private:
  class Run;
  // Declared first: the world's registration points at them until it is gone.
  std::unique_ptr<SimScreens> screens_;
  std::unique_ptr<SimBattleScreen> battleScreen_;
  GameWorld world_;
  bool skip_ = true;
};

}  // namespace pelto
