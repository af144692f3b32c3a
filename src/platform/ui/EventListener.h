#pragma once
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Geom.h"

namespace pelto::ui {

class GObject;

// What a listener is told. Touch events carry the touch id and the global
// (root) point; drops carry the dragged data; item clicks carry the item.
struct EventContext {
  GObject* sender = nullptr;     // the object whose listener runs
  GObject* initiator = nullptr;  // the object the event started at
  int touchId = -1;
  Vec2 pos;  // global position of the touch
  std::any data;
  bool propagationStopped = false;
  void StopPropagation() { propagationStopped = true; }
};

// One event's listeners, called in the order they were added. Listeners
// added or removed while the event is being delivered take effect next time.
class EventListener {
 public:
  using Callback = std::function<void(EventContext&)>;
  using SimpleCallback = std::function<void()>;

  EventListener() = default;
  ~EventListener();
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  int Add(Callback cb);
  int Add(SimpleCallback cb);
  void Remove(int handle);
  void Clear();
  bool IsEmpty() const { return entries_.empty(); }
  void Call(EventContext& ctx);

 private:
  struct Entry {
    int handle;
    Callback cb;
  };
  std::vector<Entry> entries_;
  int nextHandle_ = 1;
  // Made on the first call; false once the listener is gone, so a callback
  // that destroys the listener's owner ends the delivery safely.
  std::shared_ptr<bool> alive_;
};

}  // namespace pelto::ui
