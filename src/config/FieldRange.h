#pragma once
#include <cstdint>

namespace pelto {

// The values a numeric field may hold, both ends included. Every count, size
// and amount of the tables has one, so a huge number is refused when the
// table is read instead of hanging the game, filling memory or overflowing
// later. docs/tables.md lists them next to the fields.
struct FieldRange {
  int lo;
  int hi;
  bool Holds(std::int64_t v) const { return lo <= v && v <= hi; }
};

// A list of flat pairs whose two halves have ranges of their own.
struct PairRange {
  FieldRange first;
  FieldRange second;
};

// The ranges the record types read their fields in.
struct FieldRanges {
  static constexpr int MaxLayer = 999;
  static constexpr int MaxAmount = 1000000;

  static constexpr FieldRange Layer{1, MaxLayer};             // a layer number: the last layer
  static constexpr FieldRange LayerEnd{0, MaxLayer};          // an end of a [from, to] layer range
  static constexpr FieldRange OnGrid{0, 16};                  // units on the 4 x 4 grid
  static constexpr FieldRange Offered{0, 20};                 // treasures offered at once
  static constexpr FieldRange Copies{0, 99};                  // copies of a card in a pool
  static constexpr FieldRange Energy{0, 99};                  // a card's energy cost
  static constexpr FieldRange Draw{1, 20};                    // cards drawn each round
  static constexpr FieldRange Hand{1, 20};                    // cards held in the hand
  static constexpr FieldRange Speed{0, 99};                   // a monster's action counter
  static constexpr FieldRange Points{1, MaxAmount};           // hit points
  static constexpr FieldRange Grade{0, 3};                    // a monster's level: normal, hard, boss
  static constexpr FieldRange Soul{0, 10000};                 // the soul gauge
  static constexpr FieldRange Growth{-10000, 10000};          // percent per layer and grade
  static constexpr FieldRange Price{0, MaxAmount};            // money and gold prices
  static constexpr FieldRange Rate{0, 10000};                 // a weight of a random draw
  static constexpr FieldRange Amount{-MaxAmount, MaxAmount};  // parameters: damage, armour, gold, keys ...
  static constexpr FieldRange NonNegative{0, MaxAmount};      // strength and damage that only counts up
  static constexpr FieldRange Id{0, 999999999};               // an id other ids are computed from
};

}  // namespace pelto
