// The game's window opens portrait at its default size, resizable and
// high-DPI aware, and its letterbox follows a resize. Uses SDL's offscreen
// video driver: a window without a display.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/WindowInput.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"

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

SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Clicks and typing in the window reach the UI root's objects once each.
TEST(WindowInput, ClicksLandOnTheObjectUnderThemAndTypingGoesToTheFocusedInput) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  GameWindow window("Pelto test");
  SDL_SetWindowSize(window.Window(), 700, 960);  // 80 px bars left and right
  SDL_PumpEvents();
  WindowInput input(window);
  ui::GRoot& root = ui::GRoot::Inst();
  root.Reset();
  auto button = std::make_shared<ui::GGraph>();
  button->SetXY(0, 1800);
  button->DrawRect(200, 120, 0, {}, {255, 0, 0, 255});
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  root.AddChild(button);
  // Window point (80 + 50, 930) is design (100, 1860), on the button.
  EXPECT_TRUE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 130, 930)));
  EXPECT_TRUE(input.Handle(Button(SDL_MOUSEBUTTONUP, 130, 930)));
  EXPECT_EQ(clicks, 1);
  // The same press as SDL's copy of a touch is not input a second time.
  EXPECT_FALSE(input.Handle(Button(SDL_MOUSEBUTTONDOWN, 130, 930, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(input.Handle(Button(SDL_MOUSEBUTTONUP, 130, 930, SDL_TOUCH_MOUSEID)));
  EXPECT_EQ(clicks, 1);
  // In the left bar, design x < 0: nothing there.
  input.Handle(Button(SDL_MOUSEBUTTONDOWN, 40, 930));
  input.Handle(Button(SDL_MOUSEBUTTONUP, 40, 930));
  EXPECT_EQ(clicks, 1);

  auto name = std::make_shared<ui::GTextInput>();
  name->SetSize(400, 60);
  root.AddChild(name);
  root.SetFocus(name.get());
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "玩家A", sizeof text.text.text);
  EXPECT_TRUE(input.Handle(text));
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_BACKSPACE;
  EXPECT_TRUE(input.Handle(back));
  EXPECT_EQ(name->Text(), "玩家");
  root.Reset();
}

}  // namespace
}  // namespace pelto::platform::sdl
