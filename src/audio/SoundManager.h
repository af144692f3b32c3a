#pragma once
#include "app/Manager.h"

namespace pelto {

class SoundManager : public Manager {
 public:
  void OnCreate() override;
};

}  // namespace pelto
