#pragma once
#include "app/Manager.h"

namespace pelto {

// The run's clearing operations.
class GameManager : public Manager {
 public:
  void OnCreate() override;
  // Reports the failed layer and shows the death screen.
  void OnDead();
  // Disposes the battle view and every popup of the battle that was created,
  // then the battle manager.
  void ClearBattle();
  // ClearBattle, then the run ends in the profile.
  void OverClear();
};

}  // namespace pelto
