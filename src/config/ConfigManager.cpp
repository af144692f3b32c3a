#include "config/ConfigManager.h"

#include "platform/Log.h"

namespace pelto {

void ConfigManager::OnCreate() { platform::Log::Info("ConfigManager started"); }

}  // namespace pelto
