#pragma once
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/GameWorld.h"

namespace pelto {

// The record every listener receives. `param` is the event's payload (its
// type per event is in EventNames.h); the game never sets a sender.
struct GEvent {
  const void* sender = nullptr;
  std::any param;

  template <typename T>
  const T* Param() const {
    return std::any_cast<T>(&param);
  }
};

// A listener: a callable bound to an object and one of its methods. Two
// listeners are equal when both the object and the method are equal, so the
// object that added a listener can remove it by naming the same pair again.
class GEventCallBack {
 public:
  template <typename C>
  GEventCallBack(C* obj, void (C::*method)(const GEvent&))
      : target_(obj), type_(typeid(C)), fn_([obj, method](const GEvent& e) { (obj->*method)(e); }) {
    static_assert(sizeof(method) <= sizeof(key_));
    std::memcpy(key_.data(), &method, sizeof(method));
  }

  // A callable bound to an owner and a tag that stands for the method.
  GEventCallBack(const void* owner, int tag, std::function<void(const GEvent&)> fn)
      : target_(owner), type_(typeid(void)), fn_(std::move(fn)) {
    std::memcpy(key_.data(), &tag, sizeof(tag));
  }

  void operator()(const GEvent& e) const { fn_(e); }
  bool operator==(const GEventCallBack& o) const { return target_ == o.target_ && type_ == o.type_ && key_ == o.key_; }

 private:
  const void* target_;
  std::type_index type_;
  std::array<unsigned char, 2 * sizeof(void*)> key_{};
  std::function<void(const GEvent&)> fn_;
};

// Named events with one payload. A key is present only while it has at least
// one listener. Dispatch works on the list of the moment: listeners added or
// removed meanwhile take effect from the next dispatch. A listener that throws
// stops that dispatch and the error reaches the dispatcher.
template <typename T>
class GEventCenter {
 public:
  using Observer = std::function<void(const T&)>;

  // The current world's center.
  static GEventCenter& Inst() { return platform::WorldLocal<GEventCenter>(); }

  // True when a dispatch now would reach no one: a caller whose payload
  // costs something to build may ask first.
  bool Quiet() const { return !observer_ && eventListeners.empty(); }

  void AddEventListener(const T& key, GEventCallBack listener) { eventListeners[key].push_back(std::move(listener)); }

  void RemoveEventListener(const T& key, const GEventCallBack& listener) {
    auto it = eventListeners.find(key);
    if (it == eventListeners.end()) return;
    auto& list = it->second;
    for (auto r = list.rbegin(); r != list.rend(); ++r) {
      if (*r == listener) {
        list.erase(std::next(r).base());
        break;
      }
    }
    if (list.empty()) eventListeners.erase(it);
  }

  // The payload is built only when someone listens or observes: most events
  // of a battle with no screen have neither.
  template <typename K, typename... P>
  void DispatchEvent(const K& key, P&&... param) {
    static_assert(sizeof...(P) <= 1, "an event has one payload");
    // Inline, so that an event nobody sees costs two tests at the caller.
    if (!observer_ && eventListeners.empty()) return;
    dispatchSeen(key, std::forward<P>(param)...);
  }

  bool HasEventListener(const T& key) const { return eventListeners.count(key) > 0; }

  // Sees every dispatched key, listened to or not (the driver's `events`).
  void SetObserver(Observer obs) { observer_ = std::move(obs); }

  std::map<T, std::vector<GEventCallBack>, std::less<>> eventListeners;

 private:
  template <typename K, typename... P>
  [[gnu::noinline]] void dispatchSeen(const K& key, P&&... param) {
    if (observer_) observer_(key);
    if (eventListeners.empty()) return;
    auto it = eventListeners.find(key);
    if (it == eventListeners.end()) return;
    std::vector<GEventCallBack> snapshot = it->second;
    GEvent e{nullptr, std::any(std::forward<P>(param)...)};
    for (auto& listener : snapshot) listener(e);
  }

  Observer observer_;
};

using EventCenter = GEventCenter<std::string>;

}  // namespace pelto
