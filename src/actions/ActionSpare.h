#pragma once
#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"

namespace pelto {

// The last action of a kind that a world made, made again in place once
// nothing but this holds it (the timeline is done with it), so a new one
// allocates nothing. Only for kinds that hold nothing of the battle (a unit,
// a damage record): a kept action would keep that alive past its battle.
template <class T>
class ActionSpare {
 public:
  static WorldPtr<T> Make() {
    WorldPtr<T>& kept = WorldLocal<ActionSpare<T>>().kept_;
    if (kept && kept.use_count() == 1) *kept = T{};
    else kept = MakeWorldPtr<T>();
    return kept;
  }

 private:
  WorldPtr<T> kept_;
};

}  // namespace pelto
