/*
 * Checks the static UIUtils helpers by exact output: colour markup around numbers, cleaning and
 * cutting of outside text, and the form of image addresses.
 */
#include <gtest/gtest.h>

#include "ui/screens/UIUtils.h"

namespace pelto {
namespace {

TEST(UIUtilsTest, NumbersAreColouredWithTheirSignInsideTheMarkup) {
  struct Case {
    int n;
    const char* text;
  };
  for (const Case& c : {Case{12, "[color=#fdbe46]12[/color]"}, Case{-3, "[color=#fdbe46]-3[/color]"},
                        Case{0, "[color=#fdbe46]0[/color]"}})
    EXPECT_EQ(UIUtils::GetTextColor(c.n), c.text);
  EXPECT_EQ(std::string(UIUtils::NormalColor) + "7" + UIUtils::ColorEnd, UIUtils::GetTextColor(7));
}

TEST(UIUtilsTest, OutsideTextLosesControlCharactersAndBadBytesAndIsCut) {
  struct Case {
    std::string in, out;
    size_t max;
  };
  // Only the escape byte itself goes, so the printable "[31m" after it stays. The limit counts
  // characters, not bytes: with 2, two é of two bytes each are kept.
  for (const Case& c :
       {Case{"a\tb\x1b[31mc", "ab[31mc", 32}, Case{"x\xff\xfey", "x\uFFFD\uFFFDy", 32},
        Case{"\u00e9\u00e9\u00e9", "\u00e9\u00e9", 2}, Case{"\u0085\u00a0", "\u00a0", 32}, Case{"", "", 32}})
    EXPECT_EQ(UIUtils::PlainText(c.in, c.max), c.out) << c.in;
}

TEST(UIUtilsTest, ImageUrlsNameThePackageAndTheItem) {
  EXPECT_EQ(UIUtils::GetUIImageUrl("Base", "defendimg"), "ui://Base/defendimg");
}

}  // namespace
}  // namespace pelto
