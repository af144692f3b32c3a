#pragma once
#include <optional>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// Where the window stands and how large it is, in screen points.
struct WindowPlace {
  int x = 0, y = 0, w = 0, h = 0;
};

// The game's window: portrait, 540 x 960 points by default, resizable and
// high-DPI aware, with the fastest renderer SDL offers (software when there
// is no GPU, or when PELTO_RENDERER=software asks for it). Throws platform::ContentError when SDL cannot open it.
class GameWindow {
 public:
  static constexpr int kDefaultW = 540, kDefaultH = 960;

  // At `place` when it is given and lies on a display, else centred at the default size.
  explicit GameWindow(const std::string& title, const std::optional<WindowPlace>& place = std::nullopt);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* Window() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  // Presenting waits for the display's refresh; without it the loop paces itself.
  bool VSync() const { return vsync_; }
  // The design area's place in the window's pixels, as of now.
  Letterbox CurrentLetterbox() const;
  void WindowSize(int& w, int& h) const { SDL_GetWindowSize(window_.get(), &w, &h); }
  WindowPlace Place() const;
  // `place` when a display shows its middle and its size is sane, else none.
  static std::optional<WindowPlace> OnADisplay(const WindowPlace& place);

  // The renderer's SDL name ("opengl", "software", ...).
  std::string RendererName() const;
  // PELTO_RENDERER=software in the environment picks the software renderer.
  static bool WantsSoftware();

  // A blocking error box; falls back to standard error without a display.
  static void ShowError(const std::string& title, const std::string& text);

 private:
  WindowPtr window_;
  RendererPtr renderer_;
  bool vsync_ = false;
};

}  // namespace pelto::platform::sdl
