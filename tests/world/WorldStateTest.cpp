// The frame clock's callbacks while a step walks them, and the state a
// thread finds again for a world: kept from lookup to lookup, never handed
// out for a world that is gone or for another world.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameClock.h"
#include "platform/GameWorld.h"

namespace pelto::test {
namespace {
using platform::FrameClock;

struct Counter {
  int value = 0;
};

// A world's own object whose destructor reads another of the world's kinds.
struct Reader {
  std::vector<int>* seen = nullptr;
  ~Reader() {
    if (seen) seen->push_back(WorldLocal<Counter>().value);
  }
};

TEST(FrameClockStep, CallbacksRemovedAddedOrRemovingThemselvesDuringAStep) {
  GameWorld world;
  GameWorld::Scope use(world);
  FrameClock& clock = FrameClock::Inst();
  std::vector<std::string> calls;
  int second = 0, added = 0;
  int first = clock.AddFrameCallback([&] {
    calls.push_back("first");
    clock.RemoveFrameCallback(second);  // a later one of this step: it does not run
    clock.RemoveFrameCallback(first);   // itself, while it runs
    added = clock.AddFrameCallback([&] { calls.push_back("added"); });
  });
  second = clock.AddFrameCallback([&] { calls.push_back("second"); });
  clock.AddFrameCallback([&] { calls.push_back("third"); });

  clock.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_FALSE(clock.HasFrameCallback(first));
  EXPECT_FALSE(clock.HasFrameCallback(second));
  EXPECT_TRUE(clock.HasFrameCallback(added));

  calls.clear();
  clock.Step();  // one added during a step runs from the next one
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));
}

TEST(FrameClockStep, AStepInsideACallbackWalksTheCallbacksOfItsMoment) {
  GameWorld world;
  GameWorld::Scope use(world);
  FrameClock& clock = FrameClock::Inst();
  std::vector<std::string> calls;
  bool nested = false;
  int late = 0;
  clock.AddFrameCallback([&] {
    calls.push_back("outer");
    if (nested) return;
    nested = true;
    late = clock.AddFrameCallback([&] {
      calls.push_back("late");
      clock.RemoveFrameCallback(late);
    });
    clock.Step();  // the late one runs here, and removes itself
  });
  clock.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "late"}));
  EXPECT_FALSE(clock.HasFrameCallback(late));
  EXPECT_EQ(clock.FrameCount(), 2);
}

TEST(WorldLocalState, EachWorldItsOwnWhateverTheOrderOfLookups) {
  GameWorld one, two;
  {
    GameWorld::Scope use(one);
    WorldLocal<Counter>().value = 1;
  }
  {
    GameWorld::Scope use(two);
    EXPECT_EQ(WorldLocal<Counter>().value, 0);
    WorldLocal<Counter>().value = 2;
    GameWorld::Scope inner(one);
    EXPECT_EQ(WorldLocal<Counter>().value, 1);
  }
  GameWorld::Scope use(two);
  EXPECT_EQ(WorldLocal<Counter>().value, 2);
}

TEST(WorldLocalState, AWorldMadeWhereAnotherWasStartsAfresh) {
  std::optional<GameWorld> world;
  world.emplace();
  {
    GameWorld::Scope use(*world);
    WorldLocal<Counter>().value = 7;
  }
  world.reset();
  world.emplace();  // the same storage
  GameWorld::Scope use(*world);
  EXPECT_EQ(WorldLocal<Counter>().value, 0);
}

TEST(WorldLocalState, ADestructorThatReadsStateAlreadyGoneGetsItAnew) {
  std::vector<int> seen;
  {
    GameWorld world;
    GameWorld::Scope use(world);
    WorldLocal<Reader>().seen = &seen;  // made first, destroyed last
    WorldLocal<Counter>().value = 5;    // destroyed before the reader reads it
  }
  EXPECT_EQ(seen, std::vector<int>{0});
}

}  // namespace
}  // namespace pelto::test
