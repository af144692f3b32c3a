#include "audio/SoundManager.h"

#include "platform/Log.h"

namespace pelto {

void SoundManager::OnCreate() { platform::Log::Info("SoundManager started"); }

void SoundManager::PlayEffectById(int) {
  static bool logged = false;
  if (logged) return;
  logged = true;
  platform::Log::Info("SoundManager has no effect player yet; effects are skipped");
}

}  // namespace pelto
