// Text drawn in the window may come with bytes that are not UTF-8: each bad
// piece is drawn as one replacement mark and the text after it still shows.
#include <gtest/gtest.h>

#include "SdlEnv.h"
#include "platform/Utf8Utils.h"
#include "platform/sdl/FontList.h"
#include "platform/sdl/TextRaster.h"

namespace pelto::platform::sdl {
namespace {

std::vector<Uint32> Pixels(SDL_Surface* s) {
  std::vector<Uint32> out;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

struct Case {
  const char* what;
  std::string bytes;
  std::string repaired;  // what Utf8Utils::Repair gives
  std::string drawnAs;   // valid text that draws the same
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a byte that never starts a character",
       "a\xff"
       "b",
       "a\uFFFD"
       "b",
       "a\uFFFD"
       "b"},
      {"a lone continuation byte",
       "a\x80"
       "b",
       "a\uFFFD"
       "b",
       "a\uFFFD"
       "b"},
      {"an overlong slash",
       "a\xc0\xaf"
       "b",
       "a\uFFFD\uFFFD"
       "b",
       "a\uFFFD\uFFFD"
       "b"},
      {"an overlong NUL",
       "a\xc0\x80"
       "b",
       "a\uFFFD\uFFFD"
       "b",
       "a\uFFFD\uFFFD"
       "b"},
      {"a surrogate",
       "a\xed\xa0\x80"
       "b",
       "a\uFFFD\uFFFD\uFFFD"
       "b",
       "a\uFFFD\uFFFD\uFFFD"
       "b"},
      {"past U+10FFFF",
       "a\xf4\x90\x80\x80"
       "b",
       "a\uFFFD\uFFFD\uFFFD\uFFFD"
       "b",
       "a\uFFFD\uFFFD\uFFFD\uFFFD"
       "b"},
      {"a character cut short",
       "a\xe4\xb8"
       "b",
       "a\uFFFD"
       "b",
       "a\uFFFD"
       "b"},
      {"cut short at the end", "ab\xe4\xb8", "ab\uFFFD", "ab\uFFFD"},
      {"a NUL byte", std::string("a\0b", 3), std::string("a\0b", 3), "ab"},
      {"valid text", "a中\U0001F600\uFFFD", "a中\U0001F600\uFFFD", "a中\U0001F600\uFFFD"},
  };
  return cases;
}

TEST(TextBytesTest, EachMalformedPieceBecomesOneReplacementMark) {
  for (const Case& c : Cases()) EXPECT_EQ(Utf8Utils::Repair(c.bytes), c.repaired) << c.what;
}

TEST(TextBytesTest, BadBytesDrawAsMarksAndTheRestOfTheTextStillShows) {
  UseNoDisplay();
  FontList fonts(FontList::DefaultNames(), FontList::DefaultDir());
  TextRaster raster(fonts);
  TextStyle style;
  style.pixelSize = 24;
  for (const Case& c : Cases()) {
    SurfacePtr got = raster.Render({{c.bytes}}, style), want = raster.Render({{c.drawnAs}}, style);
    ASSERT_TRUE(got && want) << c.what;
    ASSERT_EQ(got->w, want->w) << c.what;
    EXPECT_EQ(Pixels(got.get()), Pixels(want.get())) << c.what;
  }
}

TEST(TextBytesTest, ACutNeverSplitsACharacter) {
  const std::string text = "ab中d";  // 中 takes bytes 2..4
  const std::vector<std::pair<size_t, size_t>> cases = {{0, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {9, 6}};
  for (auto [max, cut] : cases) EXPECT_EQ(Utf8Utils::CutPoint(text, max), cut) << max;
  // A long run of stray continuation bytes is cut where asked, not walked back over.
  EXPECT_EQ(Utf8Utils::CutPoint(std::string(10, '\x80'), 8), 5u);
}

}  // namespace
}  // namespace pelto::platform::sdl
