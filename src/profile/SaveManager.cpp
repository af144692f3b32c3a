/*
 * Joins the profile's save file and the key-value settings behind one manager. File access goes
 * through Store() and settings through Provider(), and each creates its back end when first asked.
 */
#include "profile/SaveManager.h"

#include <nlohmann/json.hpp>

#include "app/AppConst.h"
#include "platform/Log.h"
#include "profile/PrefsSaveProvider.h"

namespace pelto {

void SaveManager::OnCreate() { platform::Log::Info("SaveManager started"); }

// Replaces a provider that Provider() made earlier, so no reference to that one may be kept across
// the start.
void SaveManager::OnStart() { provider_ = std::make_unique<PrefsSaveProvider>(); }

ISaveProvider& SaveManager::Provider() {
  if (!provider_) provider_ = std::make_unique<PrefsSaveProvider>();  // asked before the start phase
  return *provider_;
}

SaveStore& SaveManager::Store() {
  std::string dir = AppConst::SavePath();
  // The store is kept while the folder stays the same, because it remembers whether the file there
  // may become the backup.
  if (!store_ || store_->Dir() != dir) store_.emplace(dir, AppConst::UserSaveName);
  return *store_;
}

std::string SaveManager::LoadUser(const SaveStore::Accept& accept) {
  if (accept) return Store().Read(accept);
  return Store().Read([](const std::string& text, std::string& why) {
    // Malformed text gives a discarded value and a list such as [] is no object, so both are
    // refused.
    if (nlohmann::json::parse(text, nullptr, false).is_object()) return true;
    why = "it is not a JSON object";
    return false;
  });
}

void SaveManager::SaveSoundBg(float volume) { SetFloat(kSoundBgKey, volume); }
void SaveManager::SaveSoundEffect(float volume) { SetFloat(kSoundEffectKey, volume); }
float SaveManager::LoadSoundBg() { return GetFloat(kSoundBgKey); }
float SaveManager::LoadSoundEffect() { return GetFloat(kSoundEffectKey); }

}  // namespace pelto
