/*
 * Keeps tweens in two lists belonging to the current world: pending ones stamped with the frame
 * they were made in, and running ones. To() only adds to the pending list; Update() moves the
 * older entries over, advances the running list and then drops what has completed. Kill() leaves
 * its targets in the lists, so the queries skip completed entries until the next Update() clears
 * them.
 */
#include "platform/ui/GTween.h"

#include <algorithm>

#include "platform/GameWorld.h"
#include "platform/ui/Timers.h"

namespace pelto::ui {

namespace {
// Tweens run on the timers of the world that made them.
struct Running {
  std::vector<std::shared_ptr<Tweener>> list;
  std::vector<std::pair<std::int64_t, std::shared_ptr<Tweener>>> pending;
};
}  // namespace

std::vector<std::shared_ptr<Tweener>>& GTween::List() { return platform::WorldLocal<Running>().list; }

std::vector<std::pair<std::int64_t, std::shared_ptr<Tweener>>>& GTween::Pending() {
  return platform::WorldLocal<Running>().pending;
}

std::shared_ptr<Tweener> GTween::To(float start, float end, float duration) {
  return To(Vec2{start, 0}, Vec2{end, 0}, duration);
}

std::shared_ptr<Tweener> GTween::To(Vec2 start, Vec2 end, float duration) {
  auto t = std::make_shared<Tweener>(start, end, duration);
  Timers::Inst().EnsureAttached();
  Pending().emplace_back(Timers::Inst().Frame(), t);
  return t;
}

namespace {
template <class Pred>
void KillWhere(std::vector<std::shared_ptr<Tweener>>& list,
               std::vector<std::pair<std::int64_t, std::shared_ptr<Tweener>>>& pending, Pred pred, bool complete) {
  // Index loops: a completion callback may add tweens.
  for (size_t i = 0; i < list.size(); ++i) {
    // The copied pointer keeps the tween alive even if a callback changes the vector.
    auto t = list[i];
    if (!t->Completed() && pred(*t)) t->Kill(complete);
  }
  for (size_t i = 0; i < pending.size(); ++i) {
    auto t = pending[i].second;
    if (!t->Completed() && pred(*t)) t->Kill(complete);
  }
}
}  // namespace

void GTween::Kill(const GObject* target, bool complete) {
  KillWhere(
      List(), Pending(), [target](const Tweener& t) { return t.Target() == target; }, complete);
}

void GTween::Kill(const GObject* target, TweenProp prop, bool complete) {
  KillWhere(
      List(), Pending(), [target, prop](const Tweener& t) { return t.Target() == target && t.Prop() == prop; },
      complete);
}

bool GTween::IsTweening(const GObject* target) {
  for (auto& t : List())
    if (!t->Completed() && t->Target() == target) return true;
  for (auto& [f, t] : Pending())
    if (!t->Completed() && t->Target() == target) return true;
  return false;
}

int GTween::Count() {
  int n = 0;
  for (auto& t : List()) n += t->Completed() ? 0 : 1;
  for (auto& [f, t] : Pending()) n += t->Completed() ? 0 : 1;
  return n;
}

// Stricter than Count() == 0: a completed tween still in a list makes this false.
bool GTween::Idle() { return List().empty() && Pending().empty(); }

void GTween::Update(float dt) {
  auto& list = List();
  auto& pending = Pending();
  std::int64_t now = Timers::Inst().Frame();
  // Tweens made before this frame join now; those made during it wait a frame.
  for (auto& [born, t] : pending)
    if (born < now) list.push_back(t);
  // Uses the same test as the loop above, so a tween is moved exactly once: made in frame 10, it
  // stays pending in frame 10 and joins in frame 11.
  std::erase_if(pending, [now](const auto& p) { return p.first < now; });
  size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    auto t = list[i];  // a callback may kill or add tweens
    if (!t->Completed()) t->Update(dt);
  }
  // Erased only after the loop, so the indexes stay valid while callbacks run.
  std::erase_if(list, [](const std::shared_ptr<Tweener>& t) { return t->Completed(); });
  std::erase_if(pending, [](const auto& p) { return p.second->Completed(); });
}

}  // namespace pelto::ui
