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

TEST(UIUtilsTest, ImageUrlsNameThePackageAndTheItem) {
  EXPECT_EQ(UIUtils::GetUIImageUrl("Base", "defendimg"), "ui://Base/defendimg");
}

}  // namespace
}  // namespace pelto
