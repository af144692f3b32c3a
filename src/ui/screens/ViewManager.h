#pragma once
#include "app/Manager.h"

namespace pelto {

class ViewManager : public Manager {
 public:
  void OnCreate() override;
};

}  // namespace pelto
