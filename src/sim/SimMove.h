#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace pelto {

// One press of the player's: a cell of the battle grid, a hand card dropped
// on a cell, or a button of the screen that waits.
struct SimMove {
  enum class Kind {
    Tap,           // a cell (a)
    Play,          // hand card a on cell b
    Strike,        // the kill skill
    EndTurn,       // the end-of-round button
    TakeCard,      // card a of the layer-end offer or of the card gift
    TakeTreasure,  // treasure a of the layer-end offer
    Next,          // the layer-end view's next button
    Pick,          // the card choice, with `picks`
    BuyCard,       // shop card a
    BuyTreasure,   // shop treasure a
    Use,           // the element tip's use button; the money tip's collect
    Close,         // the shop, the card gift or a tip closed
    Revive,        // the rebirth ad watched to its end
    Decline,       // the rebirth declined
  };
  Kind kind = Kind::Close;
  int a = -1;
  int b = -1;
  std::vector<int> picks{};
  // The frame it is made on (a recording's); -1: at once when asked.
  std::int64_t frame = -1;

  bool operator==(const SimMove&) const = default;
};

// A press of `kind` on a and b.
inline SimMove MoveOf(SimMove::Kind kind, int a = -1, int b = -1) {
  SimMove m;
  m.kind = kind;
  m.a = a;
  m.b = b;
  return m;
}

// A turn's card plays, in hand order: each card on every cell of the grid, or
// on each of `targets` (the revealed monsters' cells) when it aims at them.
// Kept as that rule rather than listed: they are most of a turn's presses, and
// a random choice needs only one of them.
class SimPlays {
 public:
  static constexpr int kCells = 16;  // the battle grid's
  // Set before the cards are added.
  std::vector<int> targets;

  void Clear() {
    targets.clear();
    aimed_.clear();
    count_ = 0;
  }
  void AddCard(bool aimsAtMonster) {
    aimed_.push_back(aimsAtMonster);
    count_ += aimsAtMonster ? targets.size() : kCells;
  }
  size_t Count() const { return count_; }
  // The hand cards added, and whether card h aims at the monsters.
  size_t Cards() const { return aimed_.size(); }
  bool Aimed(size_t h) const { return aimed_[h] != 0; }
  // Play i (< Count()), in order.
  SimMove At(size_t i) const;
  // Calls f with every play, in order, each made only for the call.
  template <class F>
  void ForEach(F&& f) const {
    for (size_t h = 0; h < aimed_.size(); ++h) {
      const int card = static_cast<int>(h);
      if (aimed_[h])
        for (int c : targets) f(MoveOf(SimMove::Kind::Play, card, c));
      else
        for (int c = 0; c < kCells; ++c) f(MoveOf(SimMove::Kind::Play, card, c));
    }
  }

 private:
  std::vector<std::uint8_t> aimed_;  // by hand card: 1 when it aims at the monsters
  size_t count_ = 0;
};

// A turn's taps: the closed cells not locked, lowest first, kept as bits, then
// the cells of the elements that lie open, in the battle's order. Iterated as
// cells; the bits save listing the many closed cells of a layer's start.
class SimTaps {
 public:
  std::vector<int> open;

  void Clear() {
    closed_ = 0;
    closedCount_ = 0;
    open.clear();
  }
  // Bit c: cell c (the grid's cells are below 32). Counted here once: a
  // count of bits is a dozen instructions on the baseline x86-64.
  void SetClosed(std::uint32_t bits) {
    closed_ = bits;
    closedCount_ = static_cast<size_t>(std::popcount(bits));
  }
  std::uint32_t Closed() const { return closed_; }
  size_t Count() const { return closedCount_ + open.size(); }
  // The cell of tap i (< Count()).
  int At(size_t i) const {
    if (i >= closedCount_) return open[i - closedCount_];
    std::uint32_t bits = closed_;
    for (; i > 0; --i) bits &= bits - 1;
    return std::countr_zero(bits);
  }

  class Iter {
   public:
    Iter(std::uint32_t bits, const int* at) : bits_(bits), at_(at) {}
    int operator*() const { return bits_ ? std::countr_zero(bits_) : *at_; }
    Iter& operator++() {
      if (bits_) bits_ &= bits_ - 1;
      else ++at_;
      return *this;
    }
    bool operator==(const Iter&) const = default;

   private:
    std::uint32_t bits_;
    const int* at_;
  };
  Iter begin() const { return {closed_, open.data()}; }
  Iter end() const { return {0, open.data() + open.size()}; }

 private:
  std::uint32_t closed_ = 0;
  size_t closedCount_ = 0;
};

// What waits for the player, with the presses it takes at this moment.
struct SimAsk {
  enum class Kind { Turn, LayerEnd, Choice, CardGet, Shop, EleTip, MoneyTip, Reborn };
  Kind kind = Kind::Turn;
  // A turn's taps: its first presses, each made only when asked for (a turn
  // has many taps, and a bot takes one press from it).
  SimTaps taps;
  // A turn's card plays, after its taps.
  SimPlays plays;
  // The other presses, in order, after the rest.
  std::vector<SimMove> moves;
  // The ids on offer or for sale (layer end, card gift, shop), by the index
  // the take and buy moves name.
  std::vector<int> cards;
  std::vector<int> treasures;

  // A turn's buttons (the kill skill, the round's end), after its plays:
  // presses with no cells, listed lowest kind first; each added once.
  void AddButton(SimMove::Kind k) {
    buttons_ |= std::uint32_t{1} << static_cast<int>(k);
    ++buttonCount_;
  }
  bool HasButton(SimMove::Kind k) const { return (buttons_ >> static_cast<int>(k) & 1) != 0; }
  size_t ButtonCount() const { return buttonCount_; }
  void ClearButtons() { buttons_ = 0, buttonCount_ = 0; }
  // Every press: Count() of them, press i At(i).
  size_t Count() const { return taps.Count() + plays.Count() + buttonCount_ + moves.size(); }
  SimMove At(size_t i) const;
  // Calls f with every press, in order: a turn's taps, card plays and
  // buttons are made only for the call.
  template <class F>
  void ForEach(F&& f) const {
    for (int cell : taps) f(MoveOf(SimMove::Kind::Tap, cell));
    plays.ForEach(f);
    for (std::uint32_t b = buttons_; b; b &= b - 1) f(MoveOf(static_cast<SimMove::Kind>(std::countr_zero(b))));
    for (const SimMove& m : moves) f(m);
  }
  // The same ask with every press in `moves`.
  SimAsk Listed() const;

 private:
  std::uint32_t buttons_ = 0;  // bit k: the press of kind k
  size_t buttonCount_ = 0;
};

// "play 0 5", "buycard 2", "pick 0 1": one line of a log or recording.
std::string ToString(const SimMove& move);

// What a run asks of its player: a bot, or a recording played back. The
// run's world is current while it is asked, so a bot may read the model.
class ChoiceSource {
 public:
  virtual ~ChoiceSource() = default;
  // The press for what waits; one the ask does not list is made all the same
  // and refused as the game refuses it.
  virtual SimMove Choose(const SimAsk& ask) = 0;
  // False when a recording has run out: the run stops there.
  virtual bool HasMore() const { return true; }
  // A recording's next press when its frame decides when it is made, even
  // while the battle plays (a card played before the last one's actions
  // ended): that frame; -1 when the next press waits to be asked.
  std::int64_t DueFrame() const { return timed_ ? dueFrame() : -1; }
  // True once the source's limit is past (a replay's time): the run stops.
  bool Expired() const { return timed_ && expired(); }

 protected:
  // A source with presses due by frame or with a limit passes true: the run
  // asks the two on every frame, a bot's answers cost no call.
  explicit ChoiceSource(bool timed = false) : timed_(timed) {}

 private:
  virtual std::int64_t dueFrame() const { return -1; }
  virtual bool expired() const { return false; }
  bool timed_;
};

}  // namespace pelto
