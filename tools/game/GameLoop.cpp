#include "GameLoop.h"

#include <SDL.h>

#include "platform/FrameClock.h"
#include "platform/PictureCache.h"
#include "platform/Prefs.h"
#include "platform/sdl/SdlImage.h"
#include "platform/ui/GRoot.h"
#include "ui/screens/KeyInput.h"

namespace pelto {
namespace {

constexpr int kMaxFramesPerDraw = 4;
constexpr const char* kPlaceKeys[] = {"Pelto_WindowX", "Pelto_WindowY", "Pelto_WindowW", "Pelto_WindowH"};

std::int64_t MicrosSince(Uint64 start) {
  return static_cast<std::int64_t>((SDL_GetPerformanceCounter() - start) * 1000000 / SDL_GetPerformanceFrequency());
}

// The game's name of a key. Digits and the cell block's letters go by their
// place on the keyboard (the scancode), so the 4 x 4 block is the same block
// on every layout; the window's close button quits, not Escape.
std::string KeyName(const SDL_Keysym& key) {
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

void HandleKey(const SDL_KeyboardEvent& k) {
  if (k.repeat) return;
  std::string name = KeyName(k.keysym);
  if (!name.empty()) KeyInput::Press(name);
}

std::optional<platform::sdl::WindowPlace> LoadPlace() {
  auto& prefs = platform::Prefs::Inst();
  for (const char* key : kPlaceKeys)
    if (!prefs.HasKey(key)) return std::nullopt;
  return platform::sdl::WindowPlace{prefs.GetInt(kPlaceKeys[0]), prefs.GetInt(kPlaceKeys[1]),
                                    prefs.GetInt(kPlaceKeys[2]), prefs.GetInt(kPlaceKeys[3])};
}

void SavePlace(const platform::sdl::WindowPlace& p) {
  auto& prefs = platform::Prefs::Inst();
  const int values[] = {p.x, p.y, p.w, p.h};
  for (int i = 0; i < 4; ++i)
    if (!prefs.HasKey(kPlaceKeys[i]) || prefs.GetInt(kPlaceKeys[i]) != values[i])
      prefs.SetInt(kPlaceKeys[i], values[i]);
}

}  // namespace

GameLoop::GameLoop(bool keepPlace)
    : window_("Pelto", keepPlace ? LoadPlace() : std::nullopt),
      painter_(window_.Renderer()),
      drawer_(painter_, fonts_),
      input_(window_),
      keepPlace_(keepPlace) {
  painter_.WarmUp();
  ScaleAhead();
  // A first present sets up the window's buffers (a GL driver builds its
  // copy to the screen then) before the game's first frame.
  SDL_RenderClear(window_.Renderer());
  SDL_RenderPresent(window_.Renderer());
}

// The window's place is kept for the next start.
GameLoop::~GameLoop() {
  if (keepPlace_) SavePlace(window_.Place());
}

void GameLoop::Run() {
  auto& clock = platform::FrameClock::Inst();
  Uint64 last = SDL_GetPerformanceCounter();
  double pending = 0;
  FrameTimes times;
  for (;;) {
    Uint64 now = SDL_GetPerformanceCounter();
    pending += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    // Each 1/60 s of real time is one frame of Speed() game steps.
    int frames = 0;
    for (; pending >= clock.kStep && frames < kMaxFramesPerDraw; ++frames) pending -= clock.kStep;
    if (pending > clock.kStep) pending = 0;  // too far behind: drop time rather than spiral
    if (!Frame(
            [&clock, frames] {
              for (int i = 0; i < frames; ++i) clock.Frame();
            },
            times))
      return;
    Pace(now);
  }
}

bool GameLoop::Frame(const std::function<void()>& advance, FrameTimes& times,
                     std::optional<std::chrono::steady_clock::time_point> began) {
  Uint64 start = SDL_GetPerformanceCounter();
  const auto frameStart = began.value_or(std::chrono::steady_clock::now());
  drawer_.SetPictureDeadline(frameStart + kPictureWait);
  painter_.SetMakeDeadline(frameStart + kMakeUntil);
  if (!PollEvents()) return false;
  ScaleAhead();
  advance();
  times.updateUs = MicrosSince(start);
  Uint64 drawStart = SDL_GetPerformanceCounter();
  drawer_.DrawFrame(ui::GRoot::Inst(), window_.CurrentLetterbox());
  WarmTextures(frameStart);
  times.drawUs = MicrosSince(drawStart);
  Uint64 presentStart = SDL_GetPerformanceCounter();
  SDL_RenderPresent(window_.Renderer());
  times.presentUs = MicrosSince(presentStart);
  return true;
}

// Large pictures decoded from now on come with a copy at the window's scale
// too, where the renderer draws pictures from copies of their shown size.
void GameLoop::ScaleAhead() {
  if (painter_.PreScales())
    platform::sdl::SdlImage::ScaleAhead(window_.CurrentLetterbox().scale,
                                        platform::sdl::ImageCache::kScaleAheadFromPixels);
}

// Pictures decoded ahead of a screen get their textures before they are
// first drawn, one at a time while the frame has time left. The software
// renderer draws them from copies of their shown size (large ones scaled
// ahead on the loader threads): a texture of their own size made ahead would
// only hold a second copy of their pixels.
void GameLoop::WarmTextures(std::chrono::steady_clock::time_point frameStart) {
  for (auto& a : platform::PictureCache::Inst().TakeDecoded())
    if (!painter_.PreScales()) toWarm_.push_back(a);
  while (!toWarm_.empty() && std::chrono::steady_clock::now() - frameStart < kMakeUntil) {
    auto a = toWarm_.front().lock();
    toWarm_.pop_front();
    if (a && a->handle) painter_.Images().Get(std::static_pointer_cast<platform::sdl::SdlImage>(a->handle), false);
  }
}

void GameLoop::Pace(std::uint64_t frameStart) const {
  if (window_.VSync()) return;
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
  double left = platform::FrameClock::kStep - spent;
  if (left > 0.002) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// False when the player quits (the window's close button).
bool GameLoop::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    if (input_.Handle(e)) continue;
    if (e.type == SDL_KEYDOWN) HandleKey(e.key);
  }
  return true;
}

}  // namespace pelto
