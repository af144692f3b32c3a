/*
 * Plays decoded clips on mixer channels. Open starts the device and gives Assets a decoder that
 * turns sound files into chunks; the play methods take the chunk from a clip's handle and do
 * nothing when it is null. The destructor withdraws the decoder before it halts the channels and
 * closes the device.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Log.h"

namespace pelto::platform::sdl {
namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;

// 0.5 gives 64 of 128; values outside 0 to 1 are clamped.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME); }
Mix_Chunk* Chunk(const Asset& clip) { return static_cast<Mix_Chunk*>(clip.handle.get()); }
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Error(std::string("no sound device, playing silently: ") + SDL_GetError());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  // Keeps channel 0 out of the search that PlayEffect makes with -1.
  Mix_ReserveChannels(1);
  Assets::Inst().SetAudioDecoder([](const std::string& file) -> std::shared_ptr<void> {
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) {
      Log::Error("cannot decode sound " + file + ": " + Mix_GetError());
      return nullptr;
    }
    return std::shared_ptr<void>(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  });
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
  Assets::Inst().SetAudioDecoder(nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
}

void SdlAudio::PlayMusic(const Asset& clip, bool loop, float volume) {
  if (!Chunk(clip)) return;
  Mix_Volume(kMusicChannel, MixVolume(volume));
  Mix_PlayChannel(kMusicChannel, Chunk(clip), loop ? -1 : 0);
}

void SdlAudio::StopMusic() { Mix_HaltChannel(kMusicChannel); }

void SdlAudio::SetMusicVolume(float volume) { Mix_Volume(kMusicChannel, MixVolume(volume)); }

bool SdlAudio::MusicPlaying() const { return Mix_Playing(kMusicChannel) != 0; }

void SdlAudio::PlayEffect(const Asset& clip, float volume) {
  if (!Chunk(clip)) return;
  int ch = Mix_PlayChannel(-1, Chunk(clip), 0);
  // The channel is known only once playing starts; with none free, ch is -1 and the effect is
  // dropped.
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace pelto::platform::sdl
