#pragma once
#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

// Actions made again in place once nothing but their keeper holds them (the
// timeline is done with them), so a new one allocates nothing.
template <class T>
class ActionSpare {
 public:
  // A new action: the last one this world made of the kind, made again if
  // it is free. Only for kinds that hold nothing of the battle (a unit, a
  // damage record): a kept action would keep that alive past its battle.
  static WorldPtr<T> Make() {
    WorldPtr<T>& kept = WorldLocal<ActionSpare<T>>().kept_;
    kept = Remake(kept);
    return kept;
  }
  // `kept` made again when nothing but the caller holds it, else a new one.
  static WorldPtr<T> Remake(const WorldPtr<T>& kept) {
    if (!kept || kept.use_count() != 1) return MakeWorldPtr<T>();
    *kept = T{};
    return kept;
  }

 private:
  WorldPtr<T> kept_;
};

}  // namespace pelto
