// A turn's taps are kept as cells and its card plays as their rule, not
// listed: by index and listed out they are the presses in the order a listed
// turn would have them.
#include <gtest/gtest.h>

#include <vector>

#include "sim/SimMove.h"

namespace pelto {
namespace {

using Kind = SimMove::Kind;

// Taps on the closed cells 12 and 3 and the open element's cell 7, then a hand of a card for any cell and one aimed at
// the monsters on cells 5 and 9, then the kill skill and the round's end.
SimAsk ATurn() {
  SimAsk ask;
  ask.taps.SetClosed(1u << 12 | 1u << 3);
  ask.taps.open = {7};
  ask.AddButton(Kind::EndTurn);
  ask.AddButton(Kind::Strike);
  ask.plays.targets = {5, 9};
  ask.plays.AddCard(false);
  ask.plays.AddCard(true);
  return ask;
}

TEST(SimAsk, ATurnsPressesByIndexAreTapsThenEachCardsCellsThenTheButtons) {
  const SimAsk ask = ATurn();
  ASSERT_EQ(ask.Count(), 3u + 16u + 2u + 2u);
  struct Case {
    size_t index;
    SimMove move;
  };
  const std::vector<Case> cases = {
      {0, MoveOf(Kind::Tap, 3)},      {1, MoveOf(Kind::Tap, 12)},      {2, MoveOf(Kind::Tap, 7)},
      {3, MoveOf(Kind::Play, 0, 0)},  {18, MoveOf(Kind::Play, 0, 15)}, {19, MoveOf(Kind::Play, 1, 5)},
      {20, MoveOf(Kind::Play, 1, 9)}, {21, MoveOf(Kind::Strike)},      {22, MoveOf(Kind::EndTurn)},
  };
  for (const auto& c : cases) EXPECT_EQ(ask.At(c.index), c.move) << "press " << c.index;
}

TEST(SimAsk, ListedOutATurnHasEveryPressInTheSameOrder) {
  const SimAsk ask = ATurn();
  const SimAsk listed = ask.Listed();
  EXPECT_EQ(listed.plays.Count(), 0u);
  EXPECT_EQ(listed.taps.Count(), 0u);
  EXPECT_EQ(listed.ButtonCount(), 0u);
  ASSERT_EQ(listed.Count(), ask.Count());
  for (size_t i = 0; i < ask.Count(); ++i) EXPECT_EQ(listed.moves[i], ask.At(i)) << "press " << i;
}

TEST(SimAsk, AHandWithNoMonsterShownHasNoAimedPlays) {
  SimAsk ask;
  ask.moves = {MoveOf(Kind::EndTurn)};
  ask.plays.AddCard(true);
  EXPECT_EQ(ask.Count(), 1u);
  EXPECT_EQ(ask.At(0), MoveOf(Kind::EndTurn));
}

}  // namespace
}  // namespace pelto
