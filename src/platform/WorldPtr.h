#pragma once
#include <memory>
#include <utility>

namespace pelto {

// Shared pointers to a game world's objects (units, skills, buffs, cards,
// actions, the battle, the profile). A world's objects are made, shared and
// destroyed on the thread that plays it and are never handed to another, so
// where the standard library lets us choose, their counts are kept without
// atomic instructions: with a second thread in the process, atomic count
// updates took half the time of a simulated run.
#if defined(__GLIBCXX__)
inline constexpr __gnu_cxx::_Lock_policy kWorldPtrLock = __gnu_cxx::_S_single;
template <class T>
using WorldPtr = std::__shared_ptr<T, kWorldPtrLock>;
template <class T>
using WorldWeakPtr = std::__weak_ptr<T, kWorldPtrLock>;
template <class T>
using EnableWorldPtr = std::__enable_shared_from_this<T, kWorldPtrLock>;
template <class T, class... Args>
WorldPtr<T> MakeWorldPtr(Args&&... args) {
  return std::__make_shared<T, kWorldPtrLock>(std::forward<Args>(args)...);
}
#else
template <class T>
using WorldPtr = std::shared_ptr<T>;
template <class T>
using WorldWeakPtr = std::weak_ptr<T>;
template <class T>
using EnableWorldPtr = std::enable_shared_from_this<T>;
template <class T, class... Args>
WorldPtr<T> MakeWorldPtr(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}
#endif

}  // namespace pelto
