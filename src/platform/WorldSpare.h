#pragma once
#include <array>
#include <cstddef>

#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Objects made again in place once nothing but their keeper holds them, so
// a new one allocates nothing (a string member keeps its room). The world
// keeps the last `Slots` it made: kinds that overlap in time (records of
// hits in flight) need more than one. A kind with Rewind() (an action) is
// rewound, its Create sets its own members and it must answer
// PlayTickOnlyShows by kind alone; any other kind is assigned a new one.
template <class T, std::size_t Slots = 1>
class WorldSpare {
 public:
  // A new T: a kept one made again if one is free, else a new one kept in
  // place of the oldest. Only for kinds that hold no other world object (a
  // unit, a record): a kept one would keep that alive past its use.
  static WorldPtr<T> Make() {
    WorldSpare& spare = WorldLocal<WorldSpare>();
    for (WorldPtr<T>& kept : spare.kept_) {
      if (kept.use_count() != 1) continue;
      Renew(*kept);
      return kept;
    }
    WorldPtr<T>& oldest = spare.kept_[spare.next_];
    spare.next_ = (spare.next_ + 1) % Slots;
    oldest = MakeWorldPtr<T>();
    return oldest;
  }
  // `kept` made again when nothing but the caller holds it, else a new T.
  static WorldPtr<T> Remake(const WorldPtr<T>& kept) {
    if (!kept || kept.use_count() != 1) return MakeWorldPtr<T>();
    Renew(*kept);
    return kept;
  }

 private:
  static void Renew(T& kept) {
    if constexpr (requires { kept.Rewind(); }) kept.Rewind();
    else kept = T{};
  }

  std::array<WorldPtr<T>, Slots> kept_;
  std::size_t next_ = 0;
};

}  // namespace pelto
