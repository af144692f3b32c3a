// Window and touch positions land on the right design coordinates, and every
// press arrives exactly once.
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/TouchInput.h"

namespace pelto::platform::sdl {
namespace {

// The scale is the smaller of width / 1080 and height / 1920, and the space left over is split
// evenly. For 1080 x 960 that is 0.5, so the design is 540 wide and each side bar is (1080 - 540)
// / 2 = 270.
TEST(Letterbox, FitsThePortraitDesignWholeAndCentred) {
  struct Case {
    // Width and height are in pixels, and so are the offsets. The pixels per point leave the fit
    // unchanged, as the last case shows.
    int w, h;
    float ppp;
    float scale, offX, offY;
  } cases[] = {
      {540, 960, 1, 0.5f, 0, 0},     // the default window
      {1080, 1920, 1, 1, 0, 0},      // design size
      {1080, 960, 1, 0.5f, 270, 0},  // too wide: bars left and right
      {540, 1200, 1, 0.5f, 0, 120},  // too tall: bars above and below
      {1080, 1920, 2, 1, 0, 0},      // high DPI: 540x960 points
  };
  for (const Case& c : cases) {
    Letterbox lb = Letterbox::Fit(c.w, c.h, c.ppp);
    EXPECT_FLOAT_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(lb.offX, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(lb.offY, c.offY) << c.w << "x" << c.h;
  }
}

// A pixel loses the bar offset first and is then divided by the scale: (810 - 270) / 0.5 = 1080,
// the right edge of the design.
TEST(Letterbox, MapsPointsAndPixelsToDesignUnits) {
  float x, y;
  Letterbox wide = Letterbox::Fit(1080, 960);
  wide.PixelToDesign(270, 0, x, y);
  EXPECT_FLOAT_EQ(x, 0);
  wide.PixelToDesign(810, 960, x, y);
  EXPECT_FLOAT_EQ(x, 1080);
  EXPECT_FLOAT_EQ(y, 1920);
  // Gives x = (100 - 270) / 0.5 = -340. Points in the bars are still mapped, not clamped, so
  // callers need InsideDesign to reject them.
  wide.PixelToDesign(100, 480, x, y);  // in the left bar
  EXPECT_FALSE(wide.InsideDesign(x, y));
  // On a 2x display the mouse reports points: point (270, 480) is pixel (540, 960).
  Letterbox hidpi = Letterbox::Fit(1080, 1920, 2);
  hidpi.PointToDesign(270, 480, x, y);
  EXPECT_FLOAT_EQ(x, 540);
  EXPECT_FLOAT_EQ(y, 960);
}

// Motion and button events are different members of the SDL_Event union, so the fields must be
// written through the one that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse. The touch id 1
// stands for a real touch device, as opposed to SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID f, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = f;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A motion counts only between a press and its release, so the first and last ones here map to
// nothing. At scale 0.5 the press at 270, 480 becomes 540, 960.
TEST(TouchInput, MouseIsTouchZeroAndMovesOnlyWhilePressed) {
  TouchInput in;
  Letterbox lb = Letterbox::Fit(540, 960);
  EXPECT_FALSE(in.Map(Mouse(SDL_MOUSEMOTION, 10, 10), lb, 540, 960));
  auto down = in.Map(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), lb, 540, 960);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->id, 0);
  EXPECT_EQ(down->phase, TouchPoint::Phase::Begin);
  EXPECT_FLOAT_EQ(down->x, 540);
  EXPECT_FLOAT_EQ(down->y, 960);
  auto move = in.Map(Mouse(SDL_MOUSEMOTION, 0, 0), lb, 540, 960);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->phase, TouchPoint::Phase::Move);
  auto up = in.Map(Mouse(SDL_MOUSEBUTTONUP, 0, 0), lb, 540, 960);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->phase, TouchPoint::Phase::End);
  EXPECT_FALSE(in.Map(Mouse(SDL_MOUSEMOTION, 5, 5), lb, 540, 960));
}

// SDL can report one touch as a mouse event too, and one mouse press as a finger event. Both
// copies are dropped by their special device ids, or a press would arrive twice.
TEST(TouchInput, MouseEventsMadeFromTouchesAreDropped) {
  TouchInput in;
  Letterbox lb = Letterbox::Fit(540, 960);
  ASSERT_TRUE(in.Map(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), lb, 540, 960));
  EXPECT_FALSE(in.Map(Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID), lb, 540, 960));
  EXPECT_FALSE(in.Map(Mouse(SDL_MOUSEMOTION, 270, 250, SDL_TOUCH_MOUSEID), lb, 540, 960));
  EXPECT_FALSE(in.Map(Mouse(SDL_MOUSEBUTTONUP, 270, 250, SDL_TOUCH_MOUSEID), lb, 540, 960));
  SDL_Event fromMouse = Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  EXPECT_FALSE(in.Map(fromMouse, lb, 540, 960));
}

// Finger ids start at 1 because 0 belongs to the mouse. The fraction is turned into pixels before
// the letterbox applies: for the second finger 0.25 * 1080 = 270, just the width of the bar, so
// its design x is 0.
TEST(TouchInput, FingersGetSmallReusedIdsInDesignUnits) {
  TouchInput in;
  Letterbox lb = Letterbox::Fit(1080, 960);  // bars of 270 px each side
  auto a = in.Map(Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f), lb, 1080, 960);
  auto b = in.Map(Finger(SDL_FINGERDOWN, 901, 0.25f, 1.0f), lb, 1080, 960);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->id, 1);
  EXPECT_EQ(b->id, 2);
  EXPECT_FLOAT_EQ(a->x, 540);
  EXPECT_FLOAT_EQ(a->y, 960);
  EXPECT_FLOAT_EQ(b->x, 0);
  EXPECT_FLOAT_EQ(b->y, 1920);
  auto upA = in.Map(Finger(SDL_FINGERUP, 900, 0.5f, 0.5f), lb, 1080, 960);
  ASSERT_TRUE(upA);
  EXPECT_EQ(upA->id, 1);
  // Finger 901 still holds id 2, so the new finger takes the freed 1 and not 3.
  auto c = in.Map(Finger(SDL_FINGERDOWN, 902, 0.5f, 0.5f), lb, 1080, 960);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->id, 1);
  EXPECT_FALSE(in.Map(Finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f), lb, 1080, 960));  // never went down
}

TEST(TouchInput, LosingTheFocusReleasesEveryTouchThatIsDown) {
  TouchInput in;
  Letterbox lb = Letterbox::Fit(540, 960);
  ASSERT_TRUE(in.Map(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), lb, 540, 960));
  ASSERT_TRUE(in.Map(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), lb, 540, 960));
  // The ids come back so that the caller can end those touches itself. They are forgotten here,
  // and the real release that comes later maps to nothing.
  EXPECT_EQ(in.ReleaseAll(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(in.Map(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), lb, 540, 960));  // already released
  EXPECT_FALSE(in.Map(Mouse(SDL_MOUSEMOTION, 20, 20), lb, 540, 960));
  auto again = in.Map(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), lb, 540, 960);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->phase, TouchPoint::Phase::Begin);
}

}  // namespace
}  // namespace pelto::platform::sdl
