#include "platform/GameWorld.h"

namespace pelto::platform {

GameWorld::~GameWorld() {
  // A destructor may fetch state again (a battle unhooking from the timers);
  // what it makes is recorded anew and destroyed in turn.
  while (!made_.empty()) {
    Made last = made_.back();
    made_.pop_back();
    void* obj = objects_[last.id];
    objects_[last.id] = nullptr;
    serial_ = NewSerial();  // what threads kept of this world is stale from here
    last.destroy(obj);
  }
}

GameWorld& GameWorld::Fallback() {
  // Never destroyed: state of the default world may be reached at exit.
  static GameWorld* fallback = new GameWorld();
  return *fallback;
}

void GameWorld::Record(std::size_t id, void* obj, Destroy destroy) {
  if (id >= objects_.size()) objects_.resize(id + 1, nullptr);
  objects_[id] = obj;
  made_.push_back({id, destroy});
}

GameWorld::Scope::Scope(GameWorld& world) : previous_(current_) { current_ = &world; }

GameWorld::Scope::~Scope() { current_ = previous_; }

}  // namespace pelto::platform
