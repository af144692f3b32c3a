#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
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
  GameWorld() : serial_(NewSerial()) {}
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // The world of this thread's innermost Scope; without one, the process's
  // default world (programs and tests that run one game on one thread).
  static GameWorld& Current() { return current_ ? *current_ : Fallback(); }

  // Unique to this world and its objects of the moment: it changes whenever
  // one of them is destroyed, so a pointer kept with it is good while it holds.
  std::uint64_t Serial() const { return serial_; }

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
  static GameWorld& Fallback();
  static std::uint64_t NewSerial() { return nextSerial_.fetch_add(1, std::memory_order_relaxed) + 1; }

  // Read on every state access: kept inline, constant-initialised, so the read is one load.
  static inline constinit thread_local GameWorld* current_ = nullptr;

  static inline std::atomic<std::size_t> nextTypeId_{0};
  static inline std::atomic<std::uint64_t> nextSerial_{0};
  std::uint64_t serial_;
  std::vector<void*> objects_;  // by type id
  std::vector<Made> made_;      // in the order made
};

template <class T>
struct WorldLocalCache {
  static inline constinit thread_local std::uint64_t serial = 0;
  static inline constinit thread_local T* obj = nullptr;

  // Out of line, so that the hit below stays small enough to inline.
  [[gnu::noinline]] static T& Find(GameWorld& world) {
    T& found = world.Get<T>();
    obj = &found;
    serial = world.Serial();
    return found;
  }
};

// The current world's T. The thread keeps the last one it found, with the
// world's serial: state is read millions of times a second.
template <class T>
inline T& WorldLocal() {
  using Cache = WorldLocalCache<T>;
  GameWorld& world = GameWorld::Current();
  if (world.Serial() == Cache::serial) [[likely]]
    return *Cache::obj;
  return Cache::Find(world);
}

}  // namespace pelto::platform

namespace pelto {
using platform::GameWorld;
using platform::WorldLocal;
}  // namespace pelto
