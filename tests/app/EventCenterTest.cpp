/*
 * Adds, removes and dispatches listeners on an event center keyed by strings. Probes append their
 * names to one shared log, so the order of calls can be compared as a list. The rules checked are
 * that listeners run in the order added, that a dispatch works on the list as it stood when it
 * began, and that a dispatch made inside a listener finishes before the outer one goes on.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GEventCenter.h"

namespace pelto {
namespace {

// Records its calls into a shared log, and can act on the center mid-dispatch.
struct Probe {
  std::string name;
  // Not owned; it points at the fixture's log, which outlives the probes local to a test.
  std::vector<std::string>* log;
  // The default lets a probe be written with just a name and a log.
  std::function<void()> action = {};
  // The name is logged before the action runs, so a probe that throws or dispatches again still
  // appears, and appears ahead of whatever its action causes.
  void On(const GEvent&) {
    log->push_back(name);
    if (action) action();
  }
  // Builds a new callback on every call. Removal still works because callbacks compare by object
  // and method, which also means a probe must stay at the same address while it is registered.
  GEventCallBack Cb() { return GEventCallBack(this, &Probe::On); }
};

class EventCenterTest : public ::testing::Test {
 protected:
  GEventCenter<std::string> center;
  std::vector<std::string> log;
};

// Looking up a key in order to dispatch must not insert it, or every unheard event would leave an
// empty list behind.
TEST_F(EventCenterTest, DispatchWithoutListenersCreatesNoEntry) {
  center.DispatchEvent("X", 1);
  EXPECT_FALSE(center.HasEventListener("X"));
  EXPECT_TRUE(center.eventListeners.empty());
}

TEST_F(EventCenterTest, ListenersRunInOrderAddedAndReceivePayload) {
  int seen = 0;
  Probe a{"a", &log}, b{"b", &log};
  center.AddEventListener("X", a.Cb());
  center.AddEventListener("X", b.Cb());
  // A lambda works as a listener too. Param gives a pointer to the payload, read here as the int
  // type that was dispatched.
  center.AddEventListener("X", GEventCallBack(this, 1, [&](const GEvent& e) { seen = *e.Param<int>(); }));
  center.DispatchEvent("X", 42);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(seen, 42);
}

TEST_F(EventCenterTest, RemovingTheOnlyListenerRemovesTheKeyAndUnknownRemovalIsIgnored) {
  Probe a{"a", &log}, b{"b", &log};
  center.AddEventListener("X", a.Cb());
  center.RemoveEventListener("X", b.Cb());  // never added
  center.RemoveEventListener("Y", a.Cb());  // absent key
  // Neither of the ignored removals may disturb the entry of a.
  EXPECT_EQ(center.eventListeners["X"].size(), 1u);
  center.RemoveEventListener("X", a.Cb());
  EXPECT_FALSE(center.HasEventListener("X"));
}

// Both probes share the method On and differ only in the object, so removing one must leave the
// other.
TEST_F(EventCenterTest, EqualityIsByObjectAndMethod) {
  Probe a{"a", &log}, a2{"a2", &log};
  center.AddEventListener("X", a.Cb());
  center.AddEventListener("X", a2.Cb());
  center.RemoveEventListener("X", a.Cb());
  center.DispatchEvent("X");
  EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

// Duplicates are kept as separate entries, and a removal takes out just one: two calls at first,
// then one.
TEST_F(EventCenterTest, AddedTwiceRemovedOnceIsCalledOnce) {
  Probe a{"a", &log};
  center.AddEventListener("X", a.Cb());
  center.AddEventListener("X", a.Cb());
  center.DispatchEvent("X");
  EXPECT_EQ(log.size(), 2u);
  center.RemoveEventListener("X", a.Cb());
  log.clear();
  center.DispatchEvent("X");
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventCenterTest, ChangesDuringDispatchApplyToTheNextOne) {
  Probe late{"late", &log};
  Probe self{"self", &log};
  // The listener removes itself and adds another while the dispatch is running. The first round
  // still calls self and after; the list is then after, late, which is the order of the second
  // round.
  self.action = [&] {
    center.RemoveEventListener("X", self.Cb());
    center.AddEventListener("X", late.Cb());
  };
  Probe after{"after", &log};
  center.AddEventListener("X", self.Cb());
  center.AddEventListener("X", after.Cb());
  center.DispatchEvent("X");
  EXPECT_EQ(log, (std::vector<std::string>{"self", "after"}));
  log.clear();
  center.DispatchEvent("X");
  EXPECT_EQ(log, (std::vector<std::string>{"after", "late"}));
}

TEST_F(EventCenterTest, NestedDispatchRunsToCompletionFirst) {
  Probe inner{"inner", &log};
  Probe outer{"outer", &log};
  // Y is dispatched from within outer's call, so inner is logged before X reaches second.
  outer.action = [&] { center.DispatchEvent("Y"); };
  Probe second{"second", &log};
  center.AddEventListener("Y", inner.Cb());
  center.AddEventListener("X", outer.Cb());
  center.AddEventListener("X", second.Cb());
  center.DispatchEvent("X");
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "second"}));
}

// The exception passes through DispatchEvent to its caller, and the listeners after the failing
// one are not called.
TEST_F(EventCenterTest, AFailingListenerStopsThatDispatch) {
  Probe bad{"bad", &log};
  bad.action = [] { throw std::runtime_error("boom"); };
  Probe next{"next", &log};
  center.AddEventListener("X", bad.Cb());
  center.AddEventListener("X", next.Cb());
  EXPECT_THROW(center.DispatchEvent("X"), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"bad"}));
}

}  // namespace
}  // namespace pelto
