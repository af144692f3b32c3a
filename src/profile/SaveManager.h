#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/Manager.h"
#include "profile/ISaveProvider.h"
#include "profile/SaveStore.h"

namespace pelto {

// The profile's save file ("User.s" in the save folder) and the key-value
// settings (through the preference store).
class SaveManager : public Manager {
 public:
  static constexpr const char* kSoundBgKey = "sound_bgVol";
  static constexpr const char* kSoundEffectKey = "sound_effectVol";

  void OnCreate() override;
  void OnStart() override;

  // Writes the current profile; nothing when there is none. False (logged)
  // when the file could not be replaced: the previous save stays.
  bool SaveUser();
  // The text of the saved profile, empty when there is none. A save that
  // cannot be used (see SaveStore) is moved aside and the backup read;
  // `accept` judges a text (by default: a JSON object).
  std::string LoadUser(const SaveStore::Accept& accept = {});

  void SaveSoundBg(float volume);
  void SaveSoundEffect(float volume);
  float LoadSoundBg();      // -1 when never stored
  float LoadSoundEffect();  // -1 when never stored

  void SetString(const std::string& key, const std::string& value) { Provider().SetString(key, value); }
  void SetInt(const std::string& key, int value) { Provider().SetInt(key, value); }
  void SetFloat(const std::string& key, float value) { Provider().SetFloat(key, value); }
  std::string GetString(const std::string& key) { return Provider().GetString(key); }
  int GetInt(const std::string& key) { return Provider().GetInt(key); }
  float GetFloat(const std::string& key) { return Provider().GetFloat(key); }
  void DeleteAll() { Provider().DeleteAll(); }
  void DeleAllByKey(const std::string& key) { Provider().DeleteByKey(key); }

  // The store of the current save folder.
  SaveStore& Store();

 private:
  ISaveProvider& Provider();

  std::unique_ptr<ISaveProvider> provider_;
  std::optional<SaveStore> store_;
};

}  // namespace pelto
