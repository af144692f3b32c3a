// The window game: opens the portrait window, runs the start-up, then each
// frame feeds input to the UI root, advances game time in fixed 1/60 s steps
// (as many as real time calls for times the animation speed) and draws the UI
// tree (GameLoop). A content error shows a message box and ends the game.
// With --demo it plays a driver script as a time demo instead.
#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "GameLoop.h"
#include "TimeDemo.h"
#include "app/GameRoot.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/GameWorld.h"
#include "platform/Http.h"
#include "platform/PictureCache.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlImage.h"

namespace {
// Taken before main runs: the time demo counts from here to its first frame.
const auto kLaunch = pelto::TimeDemo::Clock::now();

bool WantsDemo(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--demo") == 0) return true;
  return false;
}

// The locale the user prefers for messages, as POSIX orders the variables.
std::string SystemLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return "";
}
}  // namespace

int main(int argc, char** argv) {
  using namespace pelto;
  // Pictures' pixels are large blocks made and freed as screens come and go:
  // always mapped on their own, so a freed one goes back to the system at
  // once instead of leaving a hole in the heap (glibc would otherwise raise
  // the threshold after the first free and serve them from the heap).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  if (WantsDemo(argc, argv)) {
    int status = 0;
    try {
      status = TimeDemo::Main(argc, argv, kLaunch);
    } catch (const platform::ContentError& e) {
      platform::sdl::GameWindow::ShowError("Pelto cannot go on", e.what());
      status = 2;
    }
    SDL_Quit();
    return status;
  }
  // The one game of the window; it outlives the window and the mixer's close.
  GameWorld world;
  GameWorld::Scope use(world);
  try {
    platform::sdl::SdlImage::InstallDecoder(GameLoop::kLoaderThreads);
    // The player's profile and settings live in the platform's per-user
    // folder; the window reads its place from there.
    if (char* pref = SDL_GetPrefPath("Pelto", "Pelto")) {
      platform::DataFolder::Set(pref);
      SDL_free(pref);
    }
    platform::Device::SetPreferredLocale(SystemLocale());
    GameLoop loop(true);
    platform::Http::Install(platform::MakeCurlHttpClient());
    // Without a sound device the game plays silently.
    platform::Audio::Inst().SetBackend(platform::sdl::SdlAudio::Open());
    GameRoot::OnCreate();
    loop.Run();
  } catch (const platform::ContentError& e) {
    platform::sdl::GameWindow::ShowError("Pelto cannot go on", e.what());
    return 2;
  } catch (const std::exception& e) {
    platform::sdl::GameWindow::ShowError("Pelto stopped", e.what());
    return 1;
  }
  platform::Audio::Inst().SetBackend(nullptr);  // the mixer closes before SDL does
  platform::PictureCache::Inst().SetDecoder(nullptr, 0);
  SDL_Quit();
  return 0;
}
