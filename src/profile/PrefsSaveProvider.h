#pragma once
#include "profile/ISaveProvider.h"

namespace pelto {

// ISaveProvider over the platform's preference store. A missing key reads as
// an empty string, -1 or -1.0.
class PrefsSaveProvider : public ISaveProvider {
 public:
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key) override;
  int GetInt(const std::string& key) override;
  float GetFloat(const std::string& key) override;
  void DeleteAll() override;
  void DeleteByKey(const std::string& key) override;
};

}  // namespace pelto
