#pragma once
#include <string>

#include "app/Manager.h"

namespace pelto {

class SaveManager : public Manager {
 public:
  void OnCreate() override;
  // Key-value settings; a missing key reads as -1.
  float GetFloat(const std::string& key);
  void SetFloat(const std::string& key, float v);
};

}  // namespace pelto
