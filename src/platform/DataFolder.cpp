#include "platform/DataFolder.h"

#include <filesystem>

#include "platform/Log.h"

namespace pelto::platform {
namespace {
std::string& Dir() {
  static std::string dir = (std::filesystem::temp_directory_path() / "pelto-data").string();
  return dir;
}
bool& Awake() {
  static bool awake = false;
  return awake;
}
}  // namespace

const std::string& DataFolder::Path() { return Dir(); }

void DataFolder::Set(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Error("cannot create data folder " + dir + ": " + ec.message());
  Dir() = dir;
}

void Device::SetKeepAwake(bool on) { Awake() = on; }
bool Device::KeepAwake() { return Awake(); }

}  // namespace pelto::platform
