/*
 * Plays music and sound effects by their id in the music table. An id leads to a name and the name
 * to a clip, which is loaded once and kept in `sounds`; effects are played as one-shots, while
 * music goes through one player. Volumes are kept by the save manager and the on/off switches in
 * the preferences. OnStart needs the save and config managers in place to restore the volumes and
 * load the clips ahead of play.
 */
#include "audio/SoundManager.h"

#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/ResourcesManager.h"
#include "app/Util.h"
#include "config/ConfigManager.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/SaveManager.h"

namespace pelto {
namespace {
constexpr const char* kBgVolKey = "sound_bgVol";
constexpr const char* kEffectVolKey = "sound_effectVol";
constexpr const char* kMusicSwitch = "Pelto_BackSound";
constexpr const char* kEffectSwitch = "Pelto_SoundEffect";
}  // namespace

void SoundManager::OnCreate() {
  // The music player exists from the start and plays nothing by itself.
  platform::Audio::Inst().Music().Stop();
}

void SoundManager::OnStart() {
  SaveManager* save = AppMain::Inst().SaveMgr();
  // -1 counts as no stored volume and becomes 1; a stored 0 is a real setting and stays.
  float bg = save ? save->GetFloat(kBgVolKey) : -1.f;
  float eff = save ? save->GetFloat(kEffectVolKey) : -1.f;
  SetBgVol(bg == -1.f ? 1.f : bg);
  SetEffectVol(eff == -1.f ? 1.f : eff);
  // Every clip of the music table decoded now, at start-up: decoded when
  // first played, the battle's music alone held up the frame that enters it.
  if (ConfigManager* cfg = AppMain::Inst().ConfigMgr())
    for (const MusicTemp& row : cfg->MusicConfig.Values()) Get(row.name);
}

void SoundManager::SetBgVol(float v) {
  bgVol = v;
  if (SaveManager* save = AppMain::Inst().SaveMgr()) save->SetFloat(kBgVolKey, v);
  platform::Audio::Inst().Music().SetVolume(v);
}

void SoundManager::SetEffectVol(float v) {
  effectVol = v;
  // The UI toolkit's button-sound volume follows the effect volume.
  platform::Audio::Inst().SetButtonVolumeScale(v);
  if (SaveManager* save = AppMain::Inst().SaveMgr()) save->SetFloat(kEffectVolKey, v);
}

// A switch that was never set is on; any stored value but 1 is off.
bool SoundManager::SwitchOn(const char* key) { return platform::Prefs::Inst().GetInt(key, 1) == 1; }

SoundManager::Clip SoundManager::Get(const std::string& name) {
  auto it = sounds.find(name);
  if (it != sounds.end()) return it->second;
  ResourcesManager* res = AppMain::Inst().ResMgr();
  Clip clip = res ? res->Load("Sound/" + name, 0) : nullptr;
  // A failed load is logged but not kept, so the next request tries again.
  if (!clip || clip->kind != platform::Asset::Kind::Audio) {
    platform::Log::Error("sound not found: " + name);
    return nullptr;
  }
  sounds[name] = clip;
  return clip;
}

const std::string* SoundManager::NameOf(int id) {
  ConfigManager* cfg = AppMain::Inst().ConfigMgr();
  if (!cfg) return nullptr;
  const MusicTemp* row = cfg->MusicConfig.Get(id);
  // Points into the table's row rather than at a copy; null means no table or no such id.
  return row ? &row->name : nullptr;
}

SoundManager::Clip SoundManager::GetClipById(int id) {
  const std::string* name = NameOf(id);
  return name ? Get(*name) : nullptr;
}

void SoundManager::PlayEffectById(int id) {
  if (!NameOf(id)) return;
  PlayEffect(GetClipById(id));
}

void SoundManager::PlayEffect(const Clip& clip) {
  if (!clip || !SwitchOn(kEffectSwitch)) return;
  platform::Audio::Inst().PlayOneShot(clip, effectVol);
}

void SoundManager::PlayBackGroundById(int id, bool loop, bool replay) {
  const std::string* name = NameOf(id);
  if (!name) {
    platform::Log::Error("music id not in the music table: " + std::to_string(id));
    return;
  }
  // Called even with the switch off, because PlayBacksound then stops what is playing.
  PlayBacksound(*name, SwitchOn(kMusicSwitch), loop, replay);
}

void SoundManager::PlayBacksound(const std::string& name, bool canPlay, bool loop, bool replay) {
  auto& player = platform::Audio::Inst().Music();
  const auto& current = player.Clip();
  // Takes the last part of the playing clip's path, "battle" for "Sound/battle", and looks for it
  // in name. Without a slash, rfind's npos + 1 wraps to 0 and the whole path is used.
  bool same = current && !replay && player.IsPlaying() && !current->resPath.empty() &&
              name.find(current->resPath.substr(current->resPath.rfind('/') + 1)) != std::string::npos;
  if (same && canPlay) return;  // the music goes on without restarting
  if (canPlay) {
    player.SetLoop(loop);
    player.SetClip(Get(name));
    player.SetVolume(bgVol);
    player.Play();
    return;
  }
  player.Stop();
  // With the clip gone, the next allowed call finds no current music and starts it anew.
  player.SetClip(nullptr);
  Util::ClearMemory();
}

}  // namespace pelto
