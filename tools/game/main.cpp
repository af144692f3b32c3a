// The window game: opens the portrait window, runs the start-up, then each
// frame feeds input to the UI root, advances game time in fixed 1/60 s steps
// (as many as real time calls for, at most a few per drawn frame) and draws
// the UI tree. A content error shows a message box and ends the game.
#include <SDL.h>

#include <exception>
#include <string>

#include "app/AppMain.h"
#include "app/GameRoot.h"
#include "battle/BattleMgr.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/TouchInput.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"
#include "ui/screens/ViewManager.h"

namespace {

using namespace pelto;
using platform::sdl::TouchPoint;

constexpr int kMaxStepsPerFrame = 4;

void FeedTouch(const TouchPoint& t) {
  ui::GRoot& root = ui::GRoot::Inst();
  ui::Vec2 p{t.x, t.y};
  switch (t.phase) {
    case TouchPoint::Phase::Begin: root.TouchBegin(t.id, p); break;
    case TouchPoint::Phase::Move: root.TouchMove(t.id, p); break;
    case TouchPoint::Phase::End: root.TouchEnd(t.id, p); break;
  }
}

ui::GTextInput* FocusedInput() { return dynamic_cast<ui::GTextInput*>(ui::GRoot::Inst().Focus()); }

// Typing goes to the focused text input. Returns false when the player quits.
bool HandleKey(const SDL_KeyboardEvent& k) {
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
      // Closes the top popup; the window's close button quits.
      if (ViewManager* views = AppMain::Inst().ViewMgr()) views->EscapeTop();
      return true;
    case SDLK_SPACE:
      // Ends the round as the end-of-round button does (only while it is enabled).
      if (!FocusedInput() && BattleMgr::Exists()) BattleMgr::Inst().PressEndRound();
      return true;
    case SDLK_BACKSPACE:
      if (auto* in = FocusedInput()) in->DeleteBackward();
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (auto* in = FocusedInput()) in->Submit();
      return true;
    default: return true;
  }
}

class GameLoop {
 public:
  GameLoop() : window_("Pelto"), painter_(window_.Renderer()), drawer_(painter_, fonts_) {}

  void Run() {
    auto& clock = platform::FrameClock::Inst();
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (PollEvents()) {
      Uint64 now = SDL_GetPerformanceCounter();
      pending += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
      last = now;
      for (int steps = 0; pending >= clock.kStep && steps < kMaxStepsPerFrame; ++steps) {
        clock.Step();
        pending -= clock.kStep;
      }
      if (pending > clock.kStep) pending = 0;  // too far behind: drop time rather than spiral
      drawer_.DrawFrame(ui::GRoot::Inst(), window_.CurrentLetterbox());
      SDL_RenderPresent(window_.Renderer());
      if (!window_.VSync()) PaceFrame(now);
    }
  }

 private:
  bool PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_KEYDOWN && !HandleKey(e.key)) return false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (int id : input_.ReleaseAll()) ui::GRoot::Inst().CancelTouch(id);
        continue;
      }
      if (e.type == SDL_TEXTINPUT) {
        if (auto* in = FocusedInput()) in->InsertText(e.text.text);
        continue;
      }
      int ww = 0, wh = 0;
      window_.WindowSize(ww, wh);
      if (auto t = input_.Map(e, window_.CurrentLetterbox(), ww, wh)) FeedTouch(*t);
    }
    return true;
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
  platform::sdl::TouchInput input_;
};

}  // namespace

int main(int, char**) {
  try {
    platform::sdl::SdlImage::InstallDecoder();
    GameLoop loop;
    // The player's profile and settings live in the platform's per-user folder.
    if (char* pref = SDL_GetPrefPath("Pelto", "Pelto")) {
      platform::DataFolder::Set(pref);
      SDL_free(pref);
    }
    platform::Http::Install(platform::MakeCurlHttpClient());
    // No sound device: the game plays silently.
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
