// What the draw caches keep: textures live as long as their pictures and
// strings are in use, pre-scaled copies are made only for sizes that stay.
#include <gtest/gtest.h>

#include "SdlEnv.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/OffscreenTarget.h"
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

TEST_F(CacheTest, AStringIsRasterisedOnceWhileInUseAndDroppedWhenNot) {
  FontLibrary fonts;
  TextCache cache(target.Renderer());
  TextStyle style;
  style.pixelSize = 20;
  const TextCache::Entry* a = cache.Get(fonts.Default(), {{"Gold 50"}}, style);
  ASSERT_NE(a, nullptr);
  for (int i = 0; i < 2 * TextCache::kKeepFrames; ++i) {
    EXPECT_EQ(cache.Get(fonts.Default(), {{"Gold 50"}}, style), a);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Rasterised(), 1);
  // Another colour, size or text is another texture.
  cache.Get(fonts.Default(), {{"Gold 50", {255, 0, 0, 255}}}, style);
  style.pixelSize = 21;
  cache.Get(fonts.Default(), {{"Gold 50"}}, style);
  EXPECT_EQ(cache.Rasterised(), 3);
  EXPECT_EQ(cache.Get(fonts.Default(), {{""}}, style), nullptr);  // nothing to draw
  for (int i = 0; i < TextCache::kKeepFrames + 60; ++i) cache.EndFrame();
  EXPECT_EQ(cache.Size(), 0u);
}

}  // namespace
}  // namespace pelto::platform::sdl
