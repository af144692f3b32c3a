#pragma once
#include <string>

namespace pelto::platform {

// The current world's persistent data folder: the SDL pref path for the
// window game, --data (or a temporary folder) for the driver.
class DataFolder {
 public:
  static const std::string& Path();
  static void Set(const std::string& dir);  // creates it when missing
};

// Keeping the screen awake (per world): phones need it; on desktop it does nothing.
// The system's preferred locale ("zh_CN.UTF-8"): the window game reads it from
// the environment, the driver from --locale; empty when unknown.
class Device {
 public:
  static void SetKeepAwake(bool on);
  static bool KeepAwake();
  static void SetPreferredLocale(const std::string& locale);
  static const std::string& PreferredLocale();
};

}  // namespace pelto::platform
