#pragma once
#include "app/Manager.h"

namespace pelto {

// The run's clearing operations. Only what the battle calls so far.
class GameManager : public Manager {
 public:
  void OnCreate() override;
  // Reports the failed layer and shows the death screen.
  void OnDead();
};

}  // namespace pelto
