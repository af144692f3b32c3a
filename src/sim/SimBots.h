#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/TwisterData.h"
#include "sim/SimMove.h"

namespace pelto {

// Random legal play: every press of the moment is as likely as another. Its
// generator is its own, so the game's generator sees only the game's draws.
// The rebirth ad is never watched.
class RandomBot : public ChoiceSource {
 public:
  explicit RandomBot(std::uint32_t seed) : gen_(seed) {}
  SimMove Choose(const SimAsk& ask) override;

 private:
  TwisterData gen_;  // std::mt19937's numbers
};

// Greedy play: strikes the kill skill when ready, uses what lies open, plays
// the card that deals or prevents the most on the weakest monster, opens the
// cells nearest the door, leaves by the door once it is open; takes and buys
// the dearest cards and treasures it can. The rebirth ad is never watched.
class GreedyBot : public ChoiceSource {
 public:
  SimMove Choose(const SimAsk& ask) override;

 private:
  SimMove Turn(const SimAsk& ask);
  // The cells tapped in this round of this layer: a tap that changed nothing
  // is not made again.
  std::vector<int> tapped_;
  std::pair<int, int> turn_{-1, -1};  // layer, round
  std::vector<int> strength_;         // the hand cards' of the turn asked
};

// "random" or "greedy"; null for another name. `seed` seeds a random bot.
std::unique_ptr<ChoiceSource> MakeBot(const std::string& name, std::uint32_t seed);

}  // namespace pelto

namespace pelto {

// Presses played back in order, as recorded; the run stops when they run out.
class RecordedSource : public ChoiceSource {
 public:
  explicit RecordedSource(std::vector<SimMove> moves) : moves_(std::move(moves)) {}
  SimMove Choose(const SimAsk&) override { return moves_[next_++]; }
  bool HasMore() const override { return next_ < moves_.size(); }

 private:
  std::vector<SimMove> moves_;
  size_t next_ = 0;
};

// Passes another source's presses on and keeps them, each with its frame.
class RecordingSource : public ChoiceSource {
 public:
  explicit RecordingSource(ChoiceSource& inner) : inner_(inner) {}
  SimMove Choose(const SimAsk& ask) override;
  const std::vector<SimMove>& Moves() const { return moves_; }

 private:
  ChoiceSource& inner_;
  std::vector<SimMove> moves_;
};

}  // namespace pelto
