#pragma once
#include "app/Manager.h"

namespace pelto {

class GameManager : public Manager {
 public:
  void OnCreate() override;
};

}  // namespace pelto
