#pragma once
#include "app/Manager.h"

namespace pelto {

class SaveManager : public Manager {
 public:
  void OnCreate() override;
};

}  // namespace pelto
