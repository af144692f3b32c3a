#pragma once
#include "platform/GameWorld.h"

namespace pelto::test {

// A new game world, current on this thread while the object lives: what a
// test sets up in it (managers, tables, profile, battle, clock, timers, log
// capture) is gone with it, so nothing is reset by hand. Held as the first
// member of a fixture, it outlives everything the fixture keeps.
class FreshWorld {
 public:
  FreshWorld() : use_(world_) {}
  GameWorld& World() { return world_; }

 private:
  GameWorld world_;
  GameWorld::Scope use_;
};

}  // namespace pelto::test
