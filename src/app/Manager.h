#pragma once

namespace pelto {

// A long-lived manager on the host object. OnCreate runs when it is attached
// (during registration); OnStart runs for every manager, in registration
// order, after start-up and before the first frame.
class Manager {
 public:
  virtual ~Manager() = default;
  virtual void OnCreate() {}
  virtual void OnStart() {}
};

}  // namespace pelto
