// What the draw caches keep: textures live as long as their pictures and
// strings are in use, pre-scaled copies are made only for sizes that stay,
// kept shapes look as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SdlEnv.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TextCache.h"

namespace pelto::platform::sdl {
namespace {

std::shared_ptr<SdlImage> Picture(int w, int h) {
  auto s = NewArgbSurface(w, h);
  SDL_FillRect(s.get(), nullptr, 0xFF336699);
  return std::make_shared<SdlImage>(std::move(s));
}

class CacheTest : public ::testing::Test {
 protected:
  void SetUp() override { UseNoDisplay(); }
  OffscreenTarget target{64, 64};
};

TEST_F(CacheTest, PicturesArePreScaledOnlyForSizesThatStay) {
  ImageCache cache(target.Renderer());
  auto pic = Picture(200, 100);
  EXPECT_EQ(cache.GetScaled(pic, false, 100, 50), nullptr);  // first ask: drawn scaled
  cache.EndFrame();
  SDL_Texture* copy = cache.GetScaled(pic, false, 100, 50);  // asked again next frame: kept
  ASSERT_NE(copy, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 50);
  EXPECT_EQ(cache.GetScaled(pic, false, 100, 50), copy);
  // A tween passing through sizes, one frame each, makes no copies.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(cache.GetScaled(pic, false, 110 + i, 55 + i), nullptr);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.ScaledSize(), 1u);
  // Unused for a while, the copy goes; so do all textures of a freed picture.
  for (int i = 0; i < ImageCache::kKeepScaledFrames + 40; ++i) cache.EndFrame();
  EXPECT_EQ(cache.ScaledSize(), 0u);
  ASSERT_NE(cache.Get(pic, false), nullptr);
  ASSERT_NE(cache.Get(pic, true), nullptr);
  EXPECT_EQ(cache.Size(), 2u);
  pic.reset();
  for (int i = 0; i < 30; ++i) cache.EndFrame();
  EXPECT_EQ(cache.Size(), 0u);
}

// A large picture decoded while the window's scale is known comes with its
// copy at that scale: the first frame that shows it so draws the copy. It
// stays while the picture lives, however long it goes unshown.
TEST_F(CacheTest, ALargePictureIsScaledAheadToTheWindowsScale) {
  auto pixels = NewArgbSurface(600, 400);
  SDL_FillRect(pixels.get(), nullptr, 0xFF336699);
  const std::string file = ::testing::TempDir() + "scale_ahead.bmp";
  ASSERT_EQ(SDL_SaveBMP(pixels.get(), file.c_str()), 0);
  SdlImage::ScaleAhead(0.5f, ImageCache::kScaleAheadFromPixels);
  auto large = SdlImage::Decode(file);
  ASSERT_NE(large, nullptr);
  ImageCache cache(target.Renderer());
  EXPECT_EQ(cache.GetScaled(large, false, 200, 150), nullptr);  // another size: as before, not at once
  SDL_Texture* copy = cache.GetScaled(large, false, 300, 200);
  ASSERT_NE(copy, nullptr);
  for (int i = 0; i < 4 * ImageCache::kKeepScaledFrames; ++i) cache.EndFrame();
  EXPECT_EQ(cache.GetScaled(large, false, 300, 200, false), copy);
  SdlImage::ScaleAhead(0, 0);
  std::remove(file.c_str());
}

TEST_F(CacheTest, AStringIsRasterisedOnceWhileInUseAndDroppedWhenNot) {
  FontLibrary fonts;
  TextCache cache(target.Renderer());
  TextStyle style;
  style.pixelSize = 20;
  SDL_Texture* a = cache.Get(fonts.Default(), {{"Gold 50"}}, style).texture;
  ASSERT_NE(a, nullptr);
  for (int i = 0; i < 2 * TextCache::kKeepFrames; ++i) {
    EXPECT_EQ(cache.Get(fonts.Default(), {{"Gold 50"}}, style).texture, a);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Rasterised(), 1);
  // Another colour, size or text is another texture.
  cache.Get(fonts.Default(), {{"Gold 50", {255, 0, 0, 255}}}, style);
  cache.Get(fonts.Default(), {{"Gold 51"}}, style);
  EXPECT_EQ(cache.Rasterised(), 3);
  EXPECT_EQ(cache.Get(fonts.Default(), {{""}}, style).texture, nullptr);  // nothing to draw
  for (int i = 0; i < TextCache::kKeepFrames + 60; ++i) cache.EndFrame();
  EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(CacheTest, AStringGrowingFrameByFrameIsDrawnFromFewRastersUntilItsSizeHolds) {
  FontLibrary fonts;
  TextCache cache(target.Renderer());
  TextStyle style;
  style.pixelSize = 10;
  auto first = cache.Get(fonts.Default(), {{"+25"}}, style);  // new text: its real size at once
  EXPECT_FLOAT_EQ(first.scale, 1);
  cache.EndFrame();
  // Growing from 11 to 30 pixels over 20 frames: drawn from the 16 and 32 pixel rasters.
  for (int px = 11; px <= 30; ++px) {
    style.pixelSize = px;
    auto e = cache.Get(fonts.Default(), {{"+25"}}, style);
    ASSERT_NE(e.texture, nullptr);
    EXPECT_LE(e.scale, 1.0f) << px;
    EXPECT_NEAR(e.h * e.scale, first.h * px / 10.0f, 3.0f) << px;  // shown at the asked size
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Rasterised(), 3);
  // The size holds: from the next frame on it is drawn at its real size.
  cache.Get(fonts.Default(), {{"+25"}}, style);
  cache.EndFrame();
  auto settled = cache.Get(fonts.Default(), {{"+25"}}, style);
  EXPECT_FLOAT_EQ(settled.scale, 1);
  EXPECT_EQ(cache.Rasterised(), 4);
}

}  // namespace
}  // namespace pelto::platform::sdl

namespace pelto::platform::sdl {
namespace {

// A translucent rounded panel over a striped background, drawn frame after
// frame: it comes from a texture from its first frame on (kept from the
// second), and every pixel looks as the panel blended directly.
TEST(ShapeCacheTest, AShapeFromItsTextureLooksAsTheBlendedOne) {
  UseNoDisplay();
  OffscreenTarget target(200, 160);
  Painter painter(target.Renderer());
  std::vector<SDL_FPoint> panel;
  for (int i = 0; i < 24; ++i) {
    float a = static_cast<float>(i) * 6.2831853f / 24;
    panel.push_back({100.3f + 70 * std::cos(a), 80.6f + 50 * std::sin(a)});
  }
  const SDL_Color fill{20, 120, 240, 150};
  auto stripes = [&] {
    painter.BeginFrame(Letterbox::Fit(200, 160, 1, 200, 160), {30, 30, 30, 255}, {0, 0, 0, 255});
    for (int x = 0; x < 200; x += 20) painter.FillRect(static_cast<float>(x), 0, 10, 160, {200, 40, 40, 255});
  };
  auto frame = [&] {
    stripes();
    painter.FillConvex(panel, fill);
    painter.EndFrame();
    return SurfacePtr(SDL_ConvertSurfaceFormat(target.Surface(), SDL_PIXELFORMAT_ARGB8888, 0));
  };
  // The reference: the same triangle fan blended straight onto the stripes.
  stripes();
  std::vector<SDL_Vertex> fan;
  for (const SDL_FPoint& p : panel) fan.push_back({p, fill, {0, 0}});
  std::vector<int> indices;
  for (int i = 1; i + 1 < static_cast<int>(panel.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_SetRenderDrawBlendMode(target.Renderer(), SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(target.Renderer(), nullptr, fan.data(), static_cast<int>(fan.size()), indices.data(),
                     static_cast<int>(indices.size()));
  painter.EndFrame();
  SurfacePtr direct(SDL_ConvertSurfaceFormat(target.Surface(), SDL_PIXELFORMAT_ARGB8888, 0));
  auto worstDiff = [&direct](const SurfacePtr& got) {
    int worst = 0;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 200; ++x) {
        Uint32 a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(direct->pixels) + y * direct->pitch)[x];
        Uint32 b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(got->pixels) + y * got->pitch)[x];
        for (int sh = 0; sh < 24; sh += 8)
          worst = std::max(worst, std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
      }
    return worst;
  };
  SurfacePtr first = frame();
  EXPECT_EQ(painter.Shapes().Size(), 0u);  // seen once: not kept yet
  frame();
  SurfacePtr kept = frame();
  ASSERT_GT(painter.Shapes().Size(), 0u);
  EXPECT_LE(worstDiff(first), 3);
  EXPECT_LE(worstDiff(kept), 3);
}

}  // namespace
}  // namespace pelto::platform::sdl
