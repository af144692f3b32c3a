/*
 * Plays music and one-shot effects by passing integer clip ids to the page's audio object. Open
 * installs a decoder in Assets that has the page open a file and wraps the id it returns in a
 * Clip, and the play calls read that id back from the asset's handle. An id of 0 means no clip,
 * and playing it does nothing.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/Log.h"

// clang-format off
EM_JS(int, pelto_js_sound_open, (const char* file), { return Module.host.audio.open(UTF8ToString(file)); });
EM_JS(void, pelto_js_sound_close, (int id), { Module.host.audio.close(id); });
EM_JS(void, pelto_js_music_play, (int id, int loop, float volume), { Module.host.audio.playMusic(id, loop, volume); });
EM_JS(void, pelto_js_music_stop, (), { Module.host.audio.stopMusic(); });
EM_JS(void, pelto_js_music_volume, (float volume), { Module.host.audio.musicVolume(volume); });
EM_JS(int, pelto_js_music_playing, (), { return Module.host.audio.musicPlaying() ? 1 : 0; });
EM_JS(void, pelto_js_effect_play, (int id, float volume), { Module.host.audio.playEffect(id, volume); });
// clang-format on

namespace pelto::platform::web {
namespace {
// A decoded clip of the page's, released with its asset.
struct Clip {
  explicit Clip(int i) : id(i) {}
  ~Clip() { pelto_js_sound_close(id); }
  // Copying is off because two Clips with one id would close it twice.
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  int id;
};

// The cast is unchecked: the asset must come from the decoder installed in Open, since another
// kind of handle would be misread as a Clip.
int IdOf(const Asset& clip) {
  auto* c = static_cast<Clip*>(clip.handle.get());
  return c ? c->id : 0;
}

float Clamp(float v) { return std::clamp(v, 0.f, 1.f); }
}  // namespace

std::unique_ptr<WebAudio> WebAudio::Open() {
  Assets::Inst().SetAudioDecoder([](const std::string& file) -> std::shared_ptr<void> {
    int id = pelto_js_sound_open(file.c_str());
    if (id <= 0) {
      Log::Error("sound " + file + ": cannot be read");
      return nullptr;
    }
    // The shared_ptr<void> still remembers how to destroy a Clip, so dropping the last reference
    // closes the sound on the page.
    return std::make_shared<Clip>(id);
  });
  return std::make_unique<WebAudio>();
}

WebAudio::~WebAudio() {
  Assets::Inst().SetAudioDecoder(nullptr);
  pelto_js_music_stop();
}

void WebAudio::PlayMusic(const Asset& clip, bool loop, float volume) {
  if (int id = IdOf(clip)) pelto_js_music_play(id, loop ? 1 : 0, Clamp(volume));
}

void WebAudio::StopMusic() { pelto_js_music_stop(); }

void WebAudio::SetMusicVolume(float volume) { pelto_js_music_volume(Clamp(volume)); }

bool WebAudio::MusicPlaying() const { return pelto_js_music_playing() != 0; }

void WebAudio::PlayEffect(const Asset& clip, float volume) {
  if (int id = IdOf(clip)) pelto_js_effect_play(id, Clamp(volume));
}

}  // namespace pelto::platform::web
