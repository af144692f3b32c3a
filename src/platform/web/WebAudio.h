#pragma once
#include <memory>

#include "platform/Audio.h"

namespace pelto::platform::web {

// Sound through the browser's Web Audio: one music source and overlapping
// one-shot effects, each with its gain. Clips are decoded by the browser from
// the packed assets. Browsers keep audio silent until the player touches the
// page: the page resumes it on the first touch, and music asked for before
// that starts then.
class WebAudio : public AudioBackend {
 public:
  // Installs the clip decoder too.
  static std::unique_ptr<WebAudio> Open();
  ~WebAudio() override;

  void PlayMusic(const Asset& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool MusicPlaying() const override;
  void PlayEffect(const Asset& clip, float volume) override;
};

}  // namespace pelto::platform::web
