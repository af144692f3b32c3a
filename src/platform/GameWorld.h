#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace pelto::platform {

// One game: the profile, the battle, the managers, the event center, the
// random generator, the frame clock and every other piece of state the game
// changes while it runs. Each thread plays the world of its innermost Scope,
// so two worlds run side by side on two threads and share nothing mutable.
//
// State is kept by type: Get<T>() makes a T in the world on first use and the
// world destroys it, the last made first. Singletons keep their Inst() but
// hand out the current world's object.
class GameWorld {
 public:
  GameWorld() = default;
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // The world of this thread's innermost Scope; without one, the process's
  // default world (programs and tests that run one game on one thread).
  static GameWorld& Current();

  template <class T>
  T& Get() {
    const std::size_t id = TypeId<T>();
    if (id < objects_.size() && objects_[id]) return *static_cast<T*>(objects_[id]);
    // Made before it is recorded: what its constructor fetches is recorded
    // first and so outlives it.
    T* obj = new T();
    Record(id, obj, [](void* p) { delete static_cast<T*>(p); });
    return *obj;
  }

  // Makes `world` current on this thread for the scope's life.
  class Scope {
   public:
    explicit Scope(GameWorld& world);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    GameWorld* previous_;
  };

 private:
  using Destroy = void (*)(void*);
  struct Made {
    std::size_t id;
    Destroy destroy;
  };

  template <class T>
  static std::size_t TypeId() {
    static const std::size_t id = nextTypeId_++;
    return id;
  }
  void Record(std::size_t id, void* obj, Destroy destroy);

  static inline std::atomic<std::size_t> nextTypeId_{0};
  std::vector<void*> objects_;  // by type id
  std::vector<Made> made_;      // in the order made
};

// The current world's T.
template <class T>
T& WorldLocal() {
  return GameWorld::Current().Get<T>();
}

}  // namespace pelto::platform

namespace pelto {
using platform::GameWorld;
using platform::WorldLocal;
}  // namespace pelto
