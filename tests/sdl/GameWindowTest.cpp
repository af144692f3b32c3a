// The game's window opens portrait at its default size, resizable and
// high-DPI aware, and its letterbox follows a resize. Uses SDL's offscreen
// video driver: a window without a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/GameWindow.h"

namespace pelto::platform::sdl {
namespace {

TEST(GameWindow, OpensPortraitResizableAndLetterboxesAfterAResize) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  GameWindow window("Pelto test");
  ASSERT_NE(window.Renderer(), nullptr);
  int w = 0, h = 0;
  window.WindowSize(w, h);
  EXPECT_EQ(w, GameWindow::kDefaultW);
  EXPECT_EQ(h, GameWindow::kDefaultH);
  Uint32 flags = SDL_GetWindowFlags(window.Window());
  EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_TRUE(flags & SDL_WINDOW_ALLOW_HIGHDPI);
  Letterbox lb = window.CurrentLetterbox();
  EXPECT_FLOAT_EQ(lb.scale, 0.5f);
  EXPECT_FLOAT_EQ(lb.offX, 0);
  SDL_SetWindowSize(window.Window(), 700, 960);
  SDL_PumpEvents();
  lb = window.CurrentLetterbox();
  EXPECT_FLOAT_EQ(lb.scale, 0.5f);
  EXPECT_FLOAT_EQ(lb.offX, 80);  // bars of 80 px left and right
}

}  // namespace
}  // namespace pelto::platform::sdl
