#include "audio/SoundManager.h"

#include "platform/Log.h"

namespace pelto {

void SoundManager::OnCreate() { platform::Log::Info("SoundManager started"); }

}  // namespace pelto
