// The font list falls back glyph by glyph: Latin from the Latin face, Chinese
// from Droid Sans Fallback, which has no Latin letters of its own.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "SdlEnv.h"
#include "platform/Errors.h"
#include "platform/sdl/FontList.h"
#include "platform/sdl/TextRaster.h"

namespace pelto::platform::sdl {
namespace {

class FontFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override { UseNoDisplay(); }
  FontList fonts{FontList::DefaultNames(), FontList::DefaultDir()};
};

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Pixels of a rendered surface as a flat vector, for comparing two renders.
std::vector<Uint32> Pixels(SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

int InkColumns(SDL_Surface* s, int x0, int x1) {
  int cols = 0;
  for (int x = x0; x < x1; ++x) {
    for (int y = 0; y < s->h; ++y) {
      auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      if ((row[x] >> 24) > 128) {
        ++cols;
        break;
      }
    }
  }
  return cols;
}

TEST_F(FontFallbackTest, TheDefaultListPutsTheLatinFaceBeforeTheChineseOne) {
  ASSERT_EQ(fonts.FaceCount(), 2);  // the three Chinese names share one file
  EXPECT_TRUE(EndsWith(fonts.FaceFile(0), "DejaVuSans.ttf"));
  EXPECT_TRUE(EndsWith(fonts.FaceFile(1), "DroidSansFallbackFull.ttf"));
  // The reason for the fallback: the Chinese face has no Latin letters.
  EXPECT_FALSE(TTF_GlyphIsProvided32(fonts.Font(1, 20), U'A'));
}

TEST_F(FontFallbackTest, EachCharacterGoesToTheFirstFaceThatHasIt) {
  struct Case {
    char32_t cp;
    int face;
  } cases[] = {{U'A', 0}, {U'z', 0}, {U'7', 0}, {U'é', 0}, {U'中', 1}, {U'层', 1}, {U'，', 1}, {U'\U0010FFFD', 0}};
  for (const Case& c : cases) EXPECT_EQ(fonts.FaceFor(c.cp), c.face) << "U+" << std::hex << static_cast<int>(c.cp);
}

TEST_F(FontFallbackTest, MixedTextDrawsLatinAndChineseFromTheirOwnFaces) {
  FontList chineseOnly("Droid Sans Fallback", FontList::DefaultDir());
  TextRaster mixed(fonts), single(chineseOnly);
  TextStyle style;
  style.pixelSize = 32;
  // Chinese comes out exactly as the Chinese face alone draws it...
  SurfacePtr a = mixed.Render({{"中文"}}, style), b = single.Render({{"中文"}}, style);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(Pixels(a.get()), Pixels(b.get()));
  // ...while Latin letters differ from what that face alone draws (boxes).
  SurfacePtr la = mixed.Render({{"Hello"}}, style), lb = single.Render({{"Hello"}}, style);
  ASSERT_TRUE(la && lb);
  EXPECT_TRUE(la->w != lb->w || Pixels(la.get()) != Pixels(lb.get()));
  // A mixed line is as wide as its parts and has ink in both of them.
  SurfacePtr both = mixed.Render({{"Hello"}, {"中文", {255, 0, 0, 255}}}, style);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->w, la->w + a->w);
  EXPECT_GT(InkColumns(both.get(), 0, la->w), la->w / 3);
  EXPECT_GT(InkColumns(both.get(), la->w, both->w), a->w / 3);
}

TEST_F(FontFallbackTest, WrappingBreaksLatinAtSpacesAndChineseAnywhere) {
  TextRaster raster(fonts);
  TextStyle style;
  style.pixelSize = 20;
  SurfacePtr one = raster.Render({{"alpha"}}, style);
  ASSERT_TRUE(one);
  style.wrapWidth = one->w + 4;
  SurfacePtr latin = raster.Render({{"alpha alpha alpha"}}, style);
  SurfacePtr chinese = raster.Render({{"中文中文中文中文中文中文"}}, style);
  ASSERT_TRUE(latin && chinese);
  EXPECT_EQ(latin->h, 3 * one->h);
  EXPECT_LE(latin->w, style.wrapWidth);
  EXPECT_GT(chinese->h, one->h);
  EXPECT_LE(chinese->w, style.wrapWidth);
  // A word longer than the line is cut rather than left sticking out.
  SurfacePtr longWord = raster.Render({{"alphaalphaalpha"}}, style);
  ASSERT_TRUE(longWord);
  EXPECT_LE(longWord->w, style.wrapWidth);
  EXPECT_EQ(longWord->h, 3 * one->h);
  // Latin after Chinese goes to the next line whole.
  SurfacePtr mixed = raster.Render({{"中文alpha"}}, style), cjkLine = raster.Render({{"中"}}, style);
  ASSERT_TRUE(mixed && cjkLine);
  EXPECT_EQ(mixed->h, 2 * cjkLine->h);  // lines as tall as the tallest face used
}

TEST_F(FontFallbackTest, ChineseClosingPunctuationNeverBeginsALine) {
  TextRaster raster(fonts);
  TextStyle style;
  style.pixelSize = 20;
  SurfacePtr three = raster.Render({{"一二三"}}, style), two = raster.Render({{"一二"}}, style);
  ASSERT_TRUE(three && two);
  style.wrapWidth = three->w + 2;  // three ideographs fit a line, the full stop does not
  SurfacePtr stop = raster.Render({{"一二三。"}}, style);
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->h, 2 * three->h);
  // The third character goes down with the stop: no line is three wide.
  EXPECT_LT(stop->w, three->w);
  EXPECT_GE(stop->w, two->w);
  // An ideograph may still begin a line.
  SurfacePtr plain = raster.Render({{"一二三四"}}, style);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->w, three->w);
}

TEST(FontListNames, UnknownNamesAreSkippedAndAListOfNoneIsAContentError) {
  UseNoDisplay();
  FontList some("No Such Face, SimHei", FontList::DefaultDir());
  EXPECT_EQ(some.FaceCount(), 1);
  EXPECT_THROW(FontList("No Such Face", FontList::DefaultDir()), ContentError);
  EXPECT_THROW(FontList(FontList::DefaultNames(), "/nonexistent"), ContentError);
}

}  // namespace
}  // namespace pelto::platform::sdl
