// The browser game: the page (index.html, host.js) loads this module once its
// saved data is read back from IndexedDB and its fonts are loaded; main starts
// the game and returns, and from then on the page calls in: a frame per
// animation frame (game time in fixed 1/60 s steps, as many as real time
// calls for, at most a few per drawn frame), pointer and key events between
// frames. In test mode the page runs no loop: the test steps frames itself
// through the driver's commands (WebTestHook.cpp).
#include <emscripten.h>

#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "Driver.h"
#include "app/AppMain.h"
#include "app/GameRoot.h"
#include "battle/BattleMgr.h"
#include "net/RankUtils.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/UIConfig.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPicture.h"
#include "ui/screens/ViewManager.h"

// clang-format off
EM_JS(void, pelto_js_fatal, (const char* title, const char* text), {
  Module.host.fatal(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, pelto_js_default_board, (char* out, int size), {
  stringToUTF8(location.protocol + "//" + location.hostname + ":8787/", out, size);
});
// clang-format on

namespace {

using namespace pelto;
using platform::web::WebInput;

constexpr int kMaxStepsPerFrame = 4;
// Where the page mounts the persistent (IndexedDB) folder and the packed assets.
constexpr const char* kDataFolder = "/data";
constexpr const char* kAssetRoot = "/assets";

// The leaderboard runs beside the page's server unless the player set one
// (scripts/web --serve starts it): the page's host, port 8787. Kept once set:
// the browser keeps storage per origin, so another address starts afresh.
void DefaultBoardToPageHost() {
  if (platform::Prefs::Inst().HasKey(RankUtils::kServerUrlKey)) return;
  char url[512] = {};
  pelto_js_default_board(url, sizeof url);
  RankUtils::SetServerUrl(url);
}

class WebGame {
 public:
  platform::web::Letterbox CurrentLetterbox() const {
    int w = 0, h = 0;
    platform::web::WebCanvas::OutputSize(w, h);
    const auto& cfg = ui::UIConfig::Inst();
    return platform::web::Letterbox::Fit(w, h, platform::web::WebCanvas::PixelRatio(), cfg.designWidth,
                                         cfg.designHeight);
  }

  // Game time caught up with real time, then one drawing.
  void Frame(double nowMs) {
    auto& clock = platform::FrameClock::Inst();
    if (last_ > 0) pending_ += (nowMs - last_) / 1000.0;
    last_ = nowMs;
    for (int steps = 0; pending_ >= clock.kStep && steps < kMaxStepsPerFrame; ++steps) {
      Step();
      pending_ -= clock.kStep;
    }
    if (pending_ > clock.kStep) pending_ = 0;  // too far behind: drop time rather than spiral
    Draw();
  }

  // A content error stops the game where it happens, with the reason on the page.
  template <class F>
  void Guarded(F f) {
    if (stopped_) return;
    try {
      f();
    } catch (const platform::ContentError& e) {
      Stop("Pelto cannot go on", e.what());
    } catch (const std::exception& e) {
      Stop("Pelto stopped", e.what());
    }
  }

  void Step() { platform::FrameClock::Inst().Step(); }
  void Draw() { canvas_.DrawFrame(ui::GRoot::Inst(), CurrentLetterbox()); }
  WebInput& Input() { return input_; }

 private:
  void Stop(const char* title, const char* why) {
    stopped_ = true;
    platform::Log::Error(std::string(title) + ": " + why);
    pelto_js_fatal(title, why);
  }

  platform::web::WebCanvas canvas_;
  WebInput input_;
  double last_ = 0;
  double pending_ = 0;
  bool stopped_ = false;
};

// The page's one game. Made in main, never destroyed: the page's life is the game's.
GameWorld* gWorld = nullptr;
WebGame* gGame = nullptr;

template <class F>
void InGame(F f) {
  if (!gGame) return;
  GameWorld::Scope use(*gWorld);
  gGame->Guarded(f);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pelto_frame(double nowMs) {
  InGame([nowMs] { gGame->Frame(nowMs); });
}

EMSCRIPTEN_KEEPALIVE void pelto_draw() {
  InGame([] { gGame->Draw(); });
}

EMSCRIPTEN_KEEPALIVE void pelto_pointer(int phase, int pointerId, int mouse, float x, float y) {
  InGame([=] {
    gGame->Input().Pointer(static_cast<WebInput::Phase>(phase), pointerId, mouse != 0, x, y, gGame->CurrentLetterbox());
  });
}

EMSCRIPTEN_KEEPALIVE void pelto_focus_lost() {
  InGame([] { gGame->Input().ReleaseAll(); });
}

EMSCRIPTEN_KEEPALIVE void pelto_typed(const char* utf8) {
  std::string text = utf8;
  InGame([&] { gGame->Input().Typed(text); });
}

EMSCRIPTEN_KEEPALIVE void pelto_replace_text(const char* utf8) {
  std::string text = utf8;
  InGame([&] { gGame->Input().ReplaceText(text); });
}

// 8 Backspace, 13 Enter, 27 Escape (the top popup closes), 32 Space.
EMSCRIPTEN_KEEPALIVE void pelto_key(int code) {
  InGame([code] {
    switch (code) {
      case 8: gGame->Input().Backspace(); return;
      case 13: gGame->Input().Enter(); return;
      case 27:
        if (ViewManager* views = AppMain::Inst().ViewMgr()) views->EscapeTop();
        return;
      case 32:
        // Typed into a focused text input; otherwise it ends the round as the button does.
        if (dynamic_cast<ui::GTextInput*>(ui::GRoot::Inst().Focus())) return gGame->Input().Typed(" ");
        if (BattleMgr::Exists()) BattleMgr::Inst().PressEndRound();
        return;
      default: return;
    }
  });
}

// The test hook: one line of the driver's script language run in the page's
// game (`frames N` steps it, `state` reads it, `click VIEW PATH` taps). The
// output lines are returned, an error line included; the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* pelto_command(const char* line) {
  static headless::Driver driver;
  static std::string out;
  std::ostringstream lines;
  std::streambuf* was = std::cout.rdbuf(lines.rdbuf());
  InGame([&] {
    if (!driver.Started()) {
      driver.MarkStarted();  // main ran the start-up
      headless::Driver::ObserveEvents();
      platform::Log::SetCapture(true);
    }
    ++driver.scriptLine;
    driver.RunLine(line);
  });
  std::cout.rdbuf(was);
  out = lines.str();
  return out.c_str();
}

}  // extern "C"

int main() {
  gWorld = new GameWorld();
  GameWorld::Scope use(*gWorld);
  gGame = new WebGame();
  gGame->Guarded([] {
    platform::Assets::Inst().SetRoot(kAssetRoot);
    platform::DataFolder::Set(kDataFolder);
    platform::web::WebPicture::InstallDecoder();
    platform::Http::Install(platform::web::MakeFetchHttpClient());
    platform::Audio::Inst().SetBackend(platform::web::WebAudio::Open());
    DefaultBoardToPageHost();
    GameRoot::OnCreate();
  });
  return 0;
}
