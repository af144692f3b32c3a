/*
 * Keeps the data folder, the awake flag and the locale in one DeviceState per world, so what one
 * world sets another does not see.
 */
#include "platform/DataFolder.h"

#include <filesystem>

#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto::platform {
namespace {
// The current world's device.
struct DeviceState {
  // Only a default name: the folder is not created here.
  std::string dir = (std::filesystem::temp_directory_path() / "pelto-data").string();
  bool awake = false;
  std::string locale;
};
std::string& Dir() { return WorldLocal<DeviceState>().dir; }
bool& Awake() { return WorldLocal<DeviceState>().awake; }
}  // namespace

const std::string& DataFolder::Path() { return Dir(); }

void DataFolder::Set(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // A failure is logged and the path is taken all the same, so Path() may name a folder that does
  // not exist.
  if (ec) Log::Error("cannot create data folder " + dir + ": " + ec.message());
  Dir() = dir;
}

void Device::SetKeepAwake(bool on) { Awake() = on; }
bool Device::KeepAwake() { return Awake(); }
void Device::SetPreferredLocale(const std::string& locale) { WorldLocal<DeviceState>().locale = locale; }
const std::string& Device::PreferredLocale() { return WorldLocal<DeviceState>().locale; }

}  // namespace pelto::platform
