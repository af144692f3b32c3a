/*
 * Finds press i of an ask by taking off each group's count in turn (taps, card plays, buttons,
 * then listed moves), an order ForEach has to share, and writes presses as text.
 */
#include "sim/SimMove.h"

namespace pelto {

SimMove SimPlays::At(size_t i) const {
  for (size_t h = 0; h < aimed_.size(); ++h) {
    const size_t n = aimed_[h] ? targets.size() : kCells;
    // With targets {5, 9}, an aimed card 0 and an unaimed card 1, i = 3 passes card 0's two plays
    // and gives card 1 on cell 1.
    if (i < n) return MoveOf(SimMove::Kind::Play, static_cast<int>(h), aimed_[h] ? targets[i] : static_cast<int>(i));
    i -= n;
  }
  return MoveOf(SimMove::Kind::EndTurn);  // past the last: no play
}

SimMove SimAsk::At(size_t i) const {
  const size_t nTaps = taps.Count();
  if (i < nTaps) return MoveOf(SimMove::Kind::Tap, taps.At(i));
  i -= nTaps;
  if (i < plays.Count()) return plays.At(i);
  i -= plays.Count();
  if (i >= buttonCount_) return moves[i - buttonCount_];
  std::uint32_t b = buttons_;
  // Each step clears the lowest set bit, which leaves button i as the lowest.
  for (; i > 0; --i) b &= b - 1;
  return MoveOf(static_cast<SimMove::Kind>(std::countr_zero(b)));
}

SimAsk SimAsk::Listed() const {
  SimAsk all;
  all.kind = kind;
  all.cards = cards;
  all.treasures = treasures;
  all.moves.reserve(Count());
  ForEach([&all](const SimMove& m) { all.moves.push_back(m); });
  return all;
}

std::string ToString(const SimMove& move) {
  // Indexed by the value of SimMove::Kind, so the words keep the enum's order.
  static const char* const kWords[] = {"tap",          "play",  "strike", "endturn", "takecard",
                                       "taketreasure", "next",  "pick",   "buycard", "buytreasure",
                                       "use",          "close", "revive", "decline"};
  std::string s = kWords[static_cast<int>(move.kind)];
  if (move.a >= 0) s += " " + std::to_string(move.a);
  if (move.b >= 0) s += " " + std::to_string(move.b);
  for (int p : move.picks) s += " " + std::to_string(p);
  return s;
}

}  // namespace pelto
