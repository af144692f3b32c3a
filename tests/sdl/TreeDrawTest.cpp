// A small UI tree drawn off-screen lands where it should: shapes and text
// visible, nested rotation, alpha, grey and list clipping applied, and the
// driver's `shot` writes the picture as a PNG of the asked size.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "SdlEnv.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GTextField.h"

namespace pelto::platform::sdl {
namespace {

constexpr SDL_Color kBackground{24, 20, 32, 255};

std::shared_ptr<ui::GGraph> Box(float x, float y, float w, float h, ui::Color c) {
  auto g = std::make_shared<ui::GGraph>();
  g->SetXY(x, y);
  g->DrawRect(w, h, 0, c, c);
  return g;
}

class TreeDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseNoDisplay();
    root = std::make_shared<ui::GComponent>();
    root->SetSize(1080, 1920);
  }
  // Draws `root` at 540 x 960 (half the design size) and returns the picture.
  SDL_Surface* Draw() {
    TreeDrawer drawer(painter, fonts);
    drawer.background = kBackground;
    drawer.DrawFrame(*root, Letterbox::Fit(target.Width(), target.Height()));
    return target.Surface();
  }
  // The colour at output pixel (x, y).
  SDL_Color At(int x, int y) {
    SDL_Surface* s = target.Surface();
    Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    SDL_Color c;
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  bool IsBackground(int x, int y) {
    SDL_Color c = At(x, y);
    return c.r == kBackground.r && c.g == kBackground.g && c.b == kBackground.b;
  }
  int InkIn(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += IsBackground(x, y) ? 0 : 1;
    return n;
  }

  FontLibrary fonts;
  OffscreenTarget target{540, 960};
  Painter painter{target.Renderer()};
  std::shared_ptr<ui::GComponent> root;
};

TEST_F(TreeDrawTest, TextsDrawnLargerThanTheirBoxesAreReported) {
  auto add = [&](const char* name, float w, float h, bool singleLine, bool shrink, const char* text) {
    auto t = std::make_shared<ui::GTextField>();
    t->name = name;
    t->SetSize(w, h);
    t->SetFontSize(40);
    t->SetSingleLine(singleLine);
    t->SetShrink(shrink);
    t->SetText(text);
    root->AddChild(t);
    return t.get();
  };
  ui::GTextField* wide = add("wide", 200, 60, true, false, "far too long for its box");
  add("shrunk", 200, 60, true, true, "far too long for its box");
  ui::GTextField* tall = add("tall", 200, 60, false, false, "three lines of words at least here");
  add("fits", 600, 60, true, false, "fits");
  add("chinese", 300, 60, true, false, "第三层");
  std::vector<ui::TreeDrawer::Overflow> found;
  TreeDrawer drawer(painter, fonts);
  drawer.ReportOverflows(&found);
  drawer.DrawFrame(*root, Letterbox::Fit(target.Width(), target.Height()));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].text, wide);
  EXPECT_GT(found[0].w, 200);
  EXPECT_EQ(found[1].text, tall);
  EXPECT_GT(found[1].h, 100);
}

TEST_F(TreeDrawTest, ShapesAndTextLandAtTheirDesignPositionsScaledToTheOutput) {
  root->AddChild(Box(100, 200, 300, 100, {220, 30, 30, 255}));
  auto text = std::make_shared<ui::GTextField>();
  text->SetXY(100, 600);
  text->SetSize(800, 80);
  text->SetFontSize(48);
  text->SetTextColor({255, 255, 255, 255});
  text->SetText("Layer 3 [color=#ffcc00]第三层[/color]");
  root->AddChild(text);
  Draw();
  SDL_Color in = At(100, 120);  // design (200, 240)
  EXPECT_EQ(in.r, 220);
  EXPECT_EQ(in.g, 30);
  EXPECT_TRUE(IsBackground(45, 120));   // just left of it
  EXPECT_TRUE(IsBackground(100, 155));  // just below it
  // Text ink in the Latin part and in the Chinese part (drawn in its mark-up colour).
  EXPECT_GT(InkIn(50, 300, 150, 340), 100);
  int yellow = 0;
  for (int y = 300; y < 340; ++y)
    for (int x = 150; x < 450; ++x) {
      SDL_Color c = At(x, y);
      if (c.r > 200 && c.g > 150 && c.b < 80) ++yellow;
    }
  EXPECT_GT(yellow, 50);
  EXPECT_EQ(InkIn(0, 400, 540, 960), 0);  // nothing else drawn
}

// A see-through rounded plate over an opaque box: it blends, whatever the
// last opaque fill left the renderer's blending at.
TEST_F(TreeDrawTest, SeeThroughShapesBlendOverWhatIsBelow) {
  root->AddChild(Box(0, 0, 1080, 1920, {200, 200, 200, 255}));
  auto plate = std::make_shared<ui::GGraph>();
  plate->SetXY(200, 200);
  plate->SetSize(400, 400);
  plate->SetShape(ui::GraphShape::RoundRect);
  plate->SetCornerRadius(20);
  plate->SetFillColor({0, 0, 0, 128});
  root->AddChild(plate);
  Draw();
  SDL_Color c = At(200, 200);  // design (400, 400): inside the plate
  EXPECT_NEAR(c.r, 100, 3);
  EXPECT_NEAR(c.g, 100, 3);
}

// A single line wider than its field: drawn past the field as it is, inside
// it when the field shrinks its text; a text that fits is not enlarged.
TEST_F(TreeDrawTest, AShrinkingLineStaysInsideItsFieldWidth) {
  auto line = [this](float y, const std::string& t, bool shrink) {
    auto text = std::make_shared<ui::GTextField>();
    text->SetXY(100, y);
    text->SetSize(400, 80);
    text->SetFontSize(48);
    text->SetSingleLine(true);
    text->SetShrink(shrink);
    text->SetTextColor({255, 255, 255, 255});
    text->SetText(t);
    root->AddChild(text);
  };
  const std::string wide(32, 'W');
  line(200, wide, false);
  line(400, wide, true);
  line(600, "Ada", true);
  Draw();
  // Output x 250 is design x 500, the fields' right edge.
  EXPECT_GT(InkIn(250, 100, 540, 140), 100) << "without shrink the line runs past its field";
  EXPECT_GT(InkIn(50, 200, 250, 240), 100);
  EXPECT_EQ(InkIn(252, 200, 540, 240), 0) << "the shrunk line stays inside";
  int ada = InkIn(50, 300, 250, 340);
  EXPECT_GT(ada, 50);
  EXPECT_EQ(InkIn(120, 300, 250, 340), 0) << "a short name keeps its size";
}

TEST_F(TreeDrawTest, NestedRotationScaleAlphaAndGreyCompose) {
  // A parent rotated 90 degrees about its top-left, holding a child: the child
  // ends up below the parent's origin instead of to its right.
  auto parent = std::make_shared<ui::GComponent>();
  parent->SetXY(540, 200);
  parent->SetSize(400, 100);
  parent->SetRotation(90);
  parent->AddChild(Box(200, 0, 100, 100, {30, 200, 30, 255}));
  root->AddChild(parent);
  // Scaled twice by a parent, half transparent, greyed.
  auto holder = std::make_shared<ui::GComponent>();
  holder->SetXY(100, 1200);
  holder->SetSize(100, 100);
  holder->SetScale(2, 2);
  auto faded = Box(0, 0, 100, 100, {255, 0, 0, 255});
  faded->SetAlpha(0.5f);
  holder->AddChild(faded);
  root->AddChild(holder);
  auto grey = Box(700, 1200, 200, 200, {255, 0, 0, 255});
  grey->SetGrayed(true);
  root->AddChild(grey);
  Draw();
  // Rotated: design (540 - 50, 200 + 250) = (490, 450) is green; (790, 250) is not.
  EXPECT_EQ(At(245, 225).g, 200);
  EXPECT_TRUE(IsBackground(395, 125));
  // Scaled 2x: design (100..300, 1200..1400), half red over the background.
  SDL_Color f = At(140, 690);
  EXPECT_NEAR(f.r, (255 + kBackground.r) / 2, 2);
  EXPECT_NEAR(f.g, kBackground.g / 2, 2);
  EXPECT_TRUE(IsBackground(155, 710));
  SDL_Color g = At(400, 650);
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  EXPECT_GT(g.r, 40);
}

TEST_F(TreeDrawTest, ATurnedPictureKeptBetweenFramesLooksAsWhenTurnedAfresh) {
  // A card fanned in a hand: turned, faded, with a text on it.
  auto card = std::make_shared<ui::GComponent>();
  card->SetXY(300, 600);
  card->SetSize(400, 560);
  card->SetPivot(0.5f, 1.0f);
  card->SetRotation(-14);
  card->SetAlpha(0.8f);
  auto pic = NewArgbSurface(200, 280);
  for (int y = 0; y < pic->h; ++y)
    for (int x = 0; x < pic->w; ++x)
      reinterpret_cast<Uint32*>(static_cast<Uint8*>(pic->pixels) + y * pic->pitch)[x] =
          0xFF000000u | static_cast<Uint32>(x) << 16 | static_cast<Uint32>(y % 256) << 8 | 0x40;
  auto asset = std::make_shared<platform::Asset>();
  asset->kind = platform::Asset::Kind::Texture;
  asset->handle = std::make_shared<SdlImage>(std::move(pic));
  auto img = std::make_shared<ui::GImage>();
  img->SetSize(400, 560);
  img->SetTexture(asset);
  card->AddChild(img);
  auto text = std::make_shared<ui::GTextField>();
  text->SetXY(20, 20);
  text->SetSize(360, 60);
  text->SetFontSize(40);
  text->SetTextColor({255, 255, 255, 255});
  text->SetText("火球 Fireball");
  card->AddChild(text);
  root->AddChild(card);
  TreeDrawer drawer(painter, fonts);
  auto lb = Letterbox::Fit(540, 960);
  drawer.DrawFrame(*root, lb);  // turned as drawn
  SurfacePtr fresh(SDL_ConvertSurfaceFormat(target.Surface(), SDL_PIXELFORMAT_ARGB8888, 0));
  drawer.DrawFrame(*root, lb);
  drawer.DrawFrame(*root, lb);  // from the kept copies
  ASSERT_GT(painter.Turned().Size(), 0u);
  int far = 0, inked = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      Uint32 a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(fresh->pixels) + y * fresh->pitch)[x];
      SDL_Color b = At(x, y);
      int dr = std::abs(static_cast<int>((a >> 16) & 0xFF) - b.r),
          dg = std::abs(static_cast<int>((a >> 8) & 0xFF) - b.g);
      if (dr > 48 || dg > 48) ++far;
      if (!IsBackground(x, y)) ++inked;
    }
  EXPECT_GT(inked, 200 * 280 / 2);
  EXPECT_LT(far, inked / 50);  // edges may differ by a pixel, nothing more
}

TEST_F(TreeDrawTest, ClippingComponentsHideWhatLiesOutsideThem) {
  auto list = std::make_shared<ui::GComponent>();
  list->SetXY(200, 200);
  list->SetSize(400, 400);
  list->SetClipChildren(true);
  list->AddChild(Box(-100, 100, 800, 100, {0, 0, 255, 255}));  // sticks out on both sides
  list->SetScrollPos({0, 50});                                 // and is scrolled up by 50
  root->AddChild(list);
  Draw();
  EXPECT_EQ(At(200, 150).b, 255);       // design (400, 300): inside, scrolled
  EXPECT_TRUE(IsBackground(200, 180));  // design (400, 360): below the scrolled bar
  EXPECT_TRUE(IsBackground(90, 150));   // design (180, 300): left of the clip
  EXPECT_TRUE(IsBackground(310, 150));  // design (620, 300): right of the clip
}

TEST_F(TreeDrawTest, AnOutputOfAnotherShapeGetsBarsAndNothingIsDrawnIntoThem) {
  OffscreenTarget tall(540, 1200);  // 120 px too tall: bars above and below
  Painter p(tall.Renderer());
  TreeDrawer drawer(p, fonts);
  drawer.bars = {0, 0, 0, 255};
  root->AddChild(Box(-200, -200, 1480, 400, {255, 255, 255, 255}));  // spills over the top edge
  drawer.DrawFrame(*root, Letterbox::Fit(540, 1200));
  auto at = [&](int x, int y) {
    Uint32 px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(tall.Surface()->pixels) +
                                                y * tall.Surface()->pitch)[x];
    return px & 0xFFFFFF;
  };
  EXPECT_EQ(at(270, 60), 0x000000u);                                   // top bar stays black
  EXPECT_EQ(at(270, 125), 0xFFFFFFu);                                  // design y 10
  EXPECT_EQ(at(270, 1150), 0x000000u);                                 // bottom bar
  EXPECT_EQ(at(270, 700) & 0xFF, static_cast<Uint32>(kBackground.b));  // the design area's background
}

TEST(ShotCommand, WritesThePresentScreenAsAPngOfTheAskedSize) {
  UseNoDisplay();
  test::TempDir dir;
  std::string file = dir.Path() + "/screen.png";
  std::string small = dir.Path() + "/small.png";
  auto r = test::RunDriver("start\nshot " + file + "\nshot " + small + " 270 480\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  for (auto [path, w, h] : {std::tuple{file, 540, 960}, std::tuple{small, 270, 480}}) {
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr) << path << ": " << IMG_GetError();
    EXPECT_EQ(s->w, w);
    EXPECT_EQ(s->h, h);
    SDL_FreeSurface(s);
  }
  auto bad = test::RunDriver("shot " + dir.Path() + "/no/such/dir/x.png\n");
  EXPECT_EQ(bad.exitCode, 1);
  ASSERT_FALSE(bad.With("error").empty());
}

// Pixels differing between two pictures of the same size.
int Differing(SDL_Surface* a, SDL_Surface* b) {
  SurfacePtr ca(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ARGB8888, 0));
  SurfacePtr cb(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0));
  int n = 0;
  for (int y = 0; y < ca->h; ++y) {
    auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(ca->pixels) + y * ca->pitch);
    auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(cb->pixels) + y * cb->pitch);
    for (int x = 0; x < ca->w; ++x) n += ra[x] != rb[x];
  }
  return n;
}

TEST(ShotCommand, APackageComponentShownWithUishowIsInTheShot) {
  UseNoDisplay();
  test::TempDir dir;
  std::string before = dir.Path() + "/before.png", after = dir.Path() + "/after.png";
  auto r = test::RunDriver("start\nshot " + before + "\nuishow Demo DemoPanel\nshot " + after + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  SurfacePtr a(IMG_Load(before.c_str())), b(IMG_Load(after.c_str()));
  ASSERT_TRUE(a && b);
  EXPECT_GT(Differing(a.get(), b.get()), 540 * 960 / 4);  // the panel covers the screen
  // The demo's card tilted by -12 degrees about its bottom centre covers design
  // (145, 1700), left of where it would stand upright.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(b.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  Uint32 px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + 850 * argb->pitch)[72];
  EXPECT_NEAR(static_cast<int>((px >> 16) & 0xFF), 0xf0, 4);
  EXPECT_NEAR(static_cast<int>((px >> 8) & 0xFF), 0xe0, 4);
  EXPECT_NEAR(static_cast<int>(px & 0xFF), 0xc0, 4);
  auto missing = test::RunDriver("uishow Demo NoSuchComponent\n");
  EXPECT_EQ(missing.exitCode, 1);
  auto noPackage = test::RunDriver("uishow NoSuchPackage Panel\n");
  EXPECT_EQ(noPackage.exitCode, 1);
}

}  // namespace
}  // namespace pelto::platform::sdl
