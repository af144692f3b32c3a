#pragma once
#include <memory>

#include "platform/Audio.h"

namespace pelto::platform::sdl {

// Sound through SDL_mixer: channel 0 is kept for the music, the others play
// effects that overlap freely. Clips are decoded once into mixer chunks.
class SdlAudio : public AudioBackend {
 public:
  // Opens the audio device and installs the clip decoder; null when there is
  // no device (the game then plays silently).
  static std::unique_ptr<SdlAudio> Open();
  ~SdlAudio() override;

  void PlayMusic(const Asset& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool MusicPlaying() const override;
  void PlayEffect(const Asset& clip, float volume) override;
};

}  // namespace pelto::platform::sdl
