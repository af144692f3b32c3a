#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"

namespace pelto::platform {

// What a sound backend does: one music source and overlapping one-shot effects.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayMusic(const Asset& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool MusicPlaying() const = 0;
  virtual void PlayEffect(const Asset& clip, float volume) = 0;
};

// The engine's audio: a looping music player and one-shot effects. Without a
// backend (the driver, a machine with no sound device) it keeps the same state
// and records what was asked, so the game behaves the same.
class MusicPlayer {
 public:
  void SetClip(std::shared_ptr<Asset> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<Asset>& Clip() const { return clip_; }
  void SetLoop(bool loop) { loop_ = loop; }
  void SetVolume(float v);
  void Play();  // from the start
  void Stop();
  bool IsPlaying() const;

 private:
  std::shared_ptr<Asset> clip_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.f;
};

class Audio {
 public:
  static Audio& Inst();  // the current world's
  MusicPlayer& Music() { return music_; }
  void PlayOneShot(const std::shared_ptr<Asset>& clip, float volume);
  void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
  AudioBackend* Backend() const { return backend_.get(); }
  // The volume scale of every button's click sound (the UI toolkit reads it).
  void SetButtonVolumeScale(float v) { buttonScale_ = v; }
  float ButtonVolumeScale() const { return buttonScale_; }
  // Resource paths of the effects played, oldest first (tests, the driver).
  std::vector<std::string>& PlayedEffects() { return played_; }

 private:
  MusicPlayer music_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<std::string> played_;
  float buttonScale_ = 1.f;
};

}  // namespace pelto::platform
