#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Which tick types a unit's skills and buffs (or the role's treasures)
// answer, kept between ticks so that a tick reaching a unit with nothing of
// its type costs a bit test. A mask is a pre-filter: it may answer yes for a
// type nothing answers any longer (the exact walk then finds nothing), never
// no for one something answers. So only a change that can add an answer
// moves the world's count on: a skill, buff or treasure made (so a list
// filled from a save is seen) or added, a buff's times used up, a treasure used
// up or its skill bound. Removals and rows read leave the mask standing.
class StirMask {
 public:
  static constexpr int kTypes = 32;

  // BattleTick's kept mask of the layer: the OR of its monsters' masks, at
  // the unit count `units`, for one layer (by its control block) and length
  // of its monster list. Kept beside the counts: a tick reads both.
  struct Layer {
    std::uint32_t bits = 0;
    std::uint64_t units = 0;  // 0: nothing kept
    std::size_t monsters = 0;
    WorldWeakPtr<const void> of;
  };
  // The world's counts of such changes, for units and for treasures.
  struct Counts {
    std::uint64_t units = 1;
    std::uint64_t treasures = 1;
    Layer layer;
  };
  static Counts& Now() { return WorldLocal<Counts>(); }
  static void UnitsChanged() { ++Now().units; }
  static void TreasuresChanged() { ++Now().treasures; }

  static bool Fits(int type) { return type >= 0 && type < kTypes; }
  static std::uint32_t Bit(int type) { return Fits(type) ? std::uint32_t{1} << type : 0; }

  // True when the mask was worked out at count `now`.
  bool Current(std::uint64_t now) const { return count_ == now; }
  void Keep(std::uint32_t mask, std::uint64_t now) {
    mask_ = mask;
    count_ = now;
  }
  void Drop() { count_ = 0; }
  bool Has(int type) const { return (mask_ >> type) & 1; }
  std::uint32_t Bits() const { return mask_; }

 private:
  std::uint32_t mask_ = 0;
  std::uint64_t count_ = 0;  // 0: nothing kept
};

}  // namespace pelto
