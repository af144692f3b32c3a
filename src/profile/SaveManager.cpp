#include "profile/SaveManager.h"

#include "platform/Log.h"

namespace pelto {

void SaveManager::OnCreate() { platform::Log::Info("SaveManager started"); }

}  // namespace pelto
