#pragma once
#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Objects made again in place once nothing but their keeper holds them, so
// a new one allocates nothing (a string member keeps its room).
template <class T>
class WorldSpare {
 public:
  // A new T: the last one this world made, made again if it is free. Only
  // for kinds that hold no other world object (a unit, a record): a kept one
  // would keep that alive past its use.
  static WorldPtr<T> Make() {
    WorldPtr<T>& kept = WorldLocal<WorldSpare<T>>().kept_;
    kept = Remake(kept);
    return kept;
  }
  // `kept` made again when nothing but the caller holds it, else a new T.
  static WorldPtr<T> Remake(const WorldPtr<T>& kept) {
    if (!kept || kept.use_count() != 1) return MakeWorldPtr<T>();
    *kept = T{};
    return kept;
  }

 private:
  WorldPtr<T> kept_;
};

}  // namespace pelto
