#pragma once
#include <map>
#include <memory>
#include <string>

#include "app/Manager.h"
#include "battle/Outlets.h"
#include "platform/Assets.h"

namespace pelto {

// Background music and sound effects, named by sound ids of the music table;
// the rules' sound outlet in the game.
class SoundManager : public Manager, public SoundOutlet {
 public:
  using Clip = std::shared_ptr<platform::Asset>;

  void OnCreate() override;
  void OnStart() override;

  float BgVol() const { return bgVol; }
  void SetBgVol(float v);
  float EffectVol() const { return effectVol; }
  void SetEffectVol(float v);

  // The clip "Sound/<name>", cached once loaded; null (and logged) when missing.
  Clip Get(const std::string& name);
  Clip GetClipById(int id);
  void PlayEffectById(int id) override;
  void PlayEffect(const Clip& clip);
  void PlayBackGroundById(int id, bool loop, bool replay);
  void PlayBacksound(const std::string& name, bool canPlay, bool loop, bool replay);

 private:
  static bool SwitchOn(const char* key);
  const std::string* NameOf(int id);

  std::map<std::string, Clip> sounds;
  float bgVol = 1.f;
  float effectVol = 1.f;
};

}  // namespace pelto
