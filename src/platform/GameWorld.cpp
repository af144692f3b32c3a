#include "platform/GameWorld.h"

namespace pelto::platform {
namespace {
thread_local GameWorld* current = nullptr;
}  // namespace

GameWorld::~GameWorld() {
  // A destructor may fetch state again (a battle unhooking from the timers);
  // what it makes is recorded anew and destroyed in turn.
  while (!made_.empty()) {
    Made last = made_.back();
    made_.pop_back();
    void* obj = objects_[last.id];
    objects_[last.id] = nullptr;
    last.destroy(obj);
  }
}

GameWorld& GameWorld::Current() {
  if (current) return *current;
  // Never destroyed: state of the default world may be reached at exit.
  static GameWorld* fallback = new GameWorld();
  return *fallback;
}

void GameWorld::Record(std::size_t id, void* obj, Destroy destroy) {
  if (id >= objects_.size()) objects_.resize(id + 1, nullptr);
  objects_[id] = obj;
  made_.push_back({id, destroy});
}

GameWorld::Scope::Scope(GameWorld& world) : previous_(current) { current = &world; }

GameWorld::Scope::~Scope() { current = previous_; }

}  // namespace pelto::platform
