#pragma once
#include "app/Manager.h"

namespace pelto {

class ConfigManager : public Manager {
 public:
  void OnCreate() override;
};

}  // namespace pelto
