/*
 * Keeps callbacks under rising integer handles and delivers an event to them from a copy of the
 * list. Before each callback, Call checks that the listener object still exists and that the entry
 * is still registered.
 */
#include "platform/ui/EventListener.h"

#include <algorithm>

namespace pelto::ui {

int EventListener::Add(Callback cb) {
  int h = nextHandle_++;
  entries_.push_back({h, std::move(cb)});
  return h;
}

int EventListener::Add(SimpleCallback cb) {
  return Add(Callback([cb = std::move(cb)](EventContext&) { cb(); }));
}

void EventListener::Remove(int handle) {
  std::erase_if(entries_, [handle](const Entry& e) { return e.handle == handle; });
}

void EventListener::Clear() { entries_.clear(); }

EventListener::~EventListener() {
  if (alive_) *alive_ = false;
}

void EventListener::Call(EventContext& ctx) {
  if (entries_.empty()) return;
  if (!alive_) alive_ = std::make_shared<bool>(true);
  // This second owner keeps the flag readable after a callback has destroyed the listener and its
  // members.
  auto alive = alive_;
  // Copies: a listener may remove itself or its object during the call.
  std::vector<Entry> snapshot = entries_;
  for (auto& e : snapshot) {
    if (!*alive) return;
    // An entry removed by an earlier callback is skipped within this same delivery.
    bool stillThere =
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.handle == e.handle; });
    if (!stillThere) continue;
    e.cb(ctx);
  }
}

}  // namespace pelto::ui
