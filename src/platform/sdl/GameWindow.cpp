#include "platform/sdl/GameWindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Errors.h"
#include "platform/Utf8Utils.h"
#include "platform/sdl/SdlLibs.h"
#include "platform/ui/UIConfig.h"

namespace pelto::platform::sdl {

GameWindow::GameWindow(const std::string& title, const std::optional<WindowPlace>& place) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // TouchInput drops the copies itself
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw ContentError(std::string("cannot start SDL video: ") + SDL_GetError());
  SdlLibs::Ensure();
  std::optional<WindowPlace> at = place ? OnADisplay(*place) : std::nullopt;
  WindowPlace p = at.value_or(WindowPlace{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultW, kDefaultH});
  window_.reset(SDL_CreateWindow(title.c_str(), p.x, p.y, p.w, p.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw ContentError(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!WantsSoftware())
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) {
    // The software renderer's frames go to the window directly: SDL would
    // otherwise copy each one into a texture of a GL context to show it,
    // loading a whole GL driver for that copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) throw ContentError(std::string("cannot make a renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

WindowPlace GameWindow::Place() const {
  WindowPlace p;
  SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
  SDL_GetWindowSize(window_.get(), &p.w, &p.h);
  return p;
}

std::optional<WindowPlace> GameWindow::OnADisplay(const WindowPlace& place) {
  // A window smaller than a quarter of the default is lost on the screen.
  if (place.w < kDefaultW / 4 || place.h < kDefaultH / 4) return std::nullopt;
  SDL_Point middle{place.x + place.w / 2, place.y + place.h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(i, &r) != 0 || !SDL_PointInRect(&middle, &r)) continue;
    if (place.w > r.w * 2 || place.h > r.h * 2) return std::nullopt;
    return place;
  }
  return std::nullopt;
}

bool GameWindow::WantsSoftware() {
  const char* choice = std::getenv("PELTO_RENDERER");
  return choice && std::strcmp(choice, "software") == 0;
}

std::string GameWindow::RendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name ? info.name : "unknown";
}

GameWindow::~GameWindow() {
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Letterbox GameWindow::CurrentLetterbox() const {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  float ppp = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  const auto& cfg = ui::UIConfig::Inst();
  return Letterbox::Fit(pw, ph, ppp, cfg.designWidth, cfg.designHeight);
}

void GameWindow::ShowError(const std::string& title, const std::string& text) {
  // A content error may quote a file's bad bytes; the message box wants UTF-8.
  const std::string shown = Utf8Utils::Repair(text);
  std::fprintf(stderr, "%s: %s\n", title.c_str(), shown.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), shown.c_str(), nullptr);
}

}  // namespace pelto::platform::sdl
