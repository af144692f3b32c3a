// The window game: opens the portrait window, runs the start-up, then each
// frame feeds input to the UI root, advances game time in fixed 1/60 s steps
// (as many as real time calls for times the animation speed, at most a few
// frames' worth per drawn frame) and draws the UI tree. A content error shows a message box and ends the game.
#include <SDL.h>

#include <exception>
#include <optional>
#include <string>

#include "app/AppMain.h"
#include "app/GameRoot.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/Http.h"
#include "platform/Prefs.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/sdl/WindowInput.h"
#include "platform/ui/GRoot.h"
#include "ui/screens/KeyInput.h"

namespace {

using namespace pelto;

constexpr int kMaxFramesPerDraw = 4;

class GameLoop {
 public:
  GameLoop()
      : window_("Pelto", LoadPlace()), painter_(window_.Renderer()), drawer_(painter_, fonts_), input_(window_) {}
  // The window's place is kept for the next start.
  ~GameLoop() { SavePlace(window_.Place()); }

  void Run() {
    auto& clock = platform::FrameClock::Inst();
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (PollEvents()) {
      Uint64 now = SDL_GetPerformanceCounter();
      pending += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
      last = now;
      // Each 1/60 s of real time is one frame of Speed() game steps.
      for (int frames = 0; pending >= clock.kStep && frames < kMaxFramesPerDraw; ++frames) {
        clock.Frame();
        pending -= clock.kStep;
      }
      if (pending > clock.kStep) pending = 0;  // too far behind: drop time rather than spiral
      drawer_.DrawFrame(ui::GRoot::Inst(), window_.CurrentLetterbox());
      SDL_RenderPresent(window_.Renderer());
      if (!window_.VSync()) PaceFrame(now);
    }
  }

 private:
  // False when the player quits (the window's close button).
  bool PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (input_.Handle(e)) continue;
      if (e.type == SDL_KEYDOWN) HandleKey(e.key);
    }
    return true;
  }

  static void HandleKey(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;
    std::string name = KeyName(k.keysym);
    if (!name.empty()) KeyInput::Press(name);
  }

  // The game's name of a key. Digits and the cell block's letters go by their
  // place on the keyboard (the scancode), so the 4 x 4 block is the same block
  // on every layout; the window's close button quits, not Escape.
  static std::string KeyName(const SDL_Keysym& key) {
    switch (key.sym) {
      case SDLK_ESCAPE: return "escape";
      case SDLK_SPACE: return "space";
      case SDLK_RETURN:
      case SDLK_KP_ENTER: return "enter";
      case SDLK_BACKSPACE: return "backspace";
      default: break;
    }
    SDL_Scancode sc = key.scancode;
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
      return std::string(1, static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
      return std::string(1, static_cast<char>('a' + (sc - SDL_SCANCODE_A)));
    return "";
  }

  static constexpr const char* kPlaceKeys[] = {"Pelto_WindowX", "Pelto_WindowY", "Pelto_WindowW", "Pelto_WindowH"};

  static std::optional<platform::sdl::WindowPlace> LoadPlace() {
    auto& prefs = platform::Prefs::Inst();
    for (const char* key : kPlaceKeys)
      if (!prefs.HasKey(key)) return std::nullopt;
    return platform::sdl::WindowPlace{prefs.GetInt(kPlaceKeys[0]), prefs.GetInt(kPlaceKeys[1]),
                                      prefs.GetInt(kPlaceKeys[2]), prefs.GetInt(kPlaceKeys[3])};
  }

  static void SavePlace(const platform::sdl::WindowPlace& p) {
    auto& prefs = platform::Prefs::Inst();
    const int values[] = {p.x, p.y, p.w, p.h};
    for (int i = 0; i < 4; ++i)
      if (!prefs.HasKey(kPlaceKeys[i]) || prefs.GetInt(kPlaceKeys[i]) != values[i])
        prefs.SetInt(kPlaceKeys[i], values[i]);
  }

  static void PaceFrame(Uint64 frameStart) {
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    double left = platform::FrameClock::kStep - spent;
    if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
  }

  platform::sdl::GameWindow window_;
  platform::sdl::FontLibrary fonts_;
  platform::sdl::Painter painter_;
  platform::sdl::TreeDrawer drawer_;
  platform::sdl::WindowInput input_;
};

}  // namespace

int main(int, char**) {
  // The one game of the window; it outlives the window and the mixer's close.
  GameWorld world;
  GameWorld::Scope use(world);
  try {
    platform::sdl::SdlImage::InstallDecoder();
    // The player's profile and settings live in the platform's per-user
    // folder; the window reads its place from there.
    if (char* pref = SDL_GetPrefPath("Pelto", "Pelto")) {
      platform::DataFolder::Set(pref);
      SDL_free(pref);
    }
    GameLoop loop;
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
  SDL_Quit();
  return 0;
}
