#include "profile/SaveManager.h"

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace pelto {

void SaveManager::OnCreate() { platform::Log::Info("SaveManager started"); }

float SaveManager::GetFloat(const std::string& key) {
  auto& prefs = platform::Prefs::Inst();
  return prefs.HasKey(key) ? prefs.GetFloat(key) : -1.f;
}

void SaveManager::SetFloat(const std::string& key, float v) { platform::Prefs::Inst().SetFloat(key, v); }

}  // namespace pelto
