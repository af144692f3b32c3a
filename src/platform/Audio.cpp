/*
 * Keeps the music state and the list of effects played whether or not a backend exists, and passes
 * each request on when there is one.
 */
#include "platform/Audio.h"

#include "platform/GameWorld.h"

namespace pelto::platform {

Audio& Audio::Inst() { return WorldLocal<Audio>(); }

void MusicPlayer::SetVolume(float v) {
  volume_ = v;
  if (auto* b = Audio::Inst().Backend()) b->SetMusicVolume(v);
}

void MusicPlayer::Play() {
  // Without a clip nothing starts, and music already playing goes on.
  if (!clip_) return;
  playing_ = true;
  if (auto* b = Audio::Inst().Backend()) b->PlayMusic(*clip_, loop_, volume_);
}

void MusicPlayer::Stop() {
  playing_ = false;
  if (auto* b = Audio::Inst().Backend()) b->StopMusic();
}

bool MusicPlayer::IsPlaying() const {
  if (auto* b = Audio::Inst().Backend()) return playing_ && b->MusicPlaying();
  return playing_;  // no device: a started clip counts as playing until stopped
}

void Audio::PlayOneShot(const std::shared_ptr<Asset>& clip, float volume) {
  if (!clip) return;
  played_.push_back(clip->resPath);
  // The 257th effect pushes out the oldest, so the list holds 256 at most.
  if (played_.size() > 256) played_.erase(played_.begin());
  if (backend_) backend_->PlayEffect(*clip, volume);
}

}  // namespace pelto::platform
