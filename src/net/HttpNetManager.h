#pragma once
#include "app/Manager.h"

namespace pelto {

class HttpNetManager : public Manager {
 public:
  void OnCreate() override;
};

}  // namespace pelto
