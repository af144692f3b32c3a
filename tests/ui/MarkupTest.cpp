/*
 * Tests how colour tags split a text into runs, first on the parser alone and then through a text
 * field. The parameterised suite compares the parsed runs of each sample with an expected list,
 * including nested, broken and unclosed tags. The field test switches markup off and checks that
 * the runs are rebuilt from the raw text.
 */
#include <gtest/gtest.h>

#include "platform/ui/GTextField.h"
#include "platform/ui/TextMarkup.h"

namespace pelto::ui {
namespace {

// A run is its text, its colour, and a flag that is true where a tag set the colour. Empty text
// gives no runs at all, not one empty run.
struct MarkupCase {
  const char* text;
  std::vector<TextRun> runs;
};

const Color kGold{0xfd, 0xbe, 0x46, 255};
const Color kRed{255, 0, 0, 255};

class MarkupCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupCases, SplitsIntoColourRuns) {
  EXPECT_EQ(TextMarkup::Parse(GetParam().text), GetParam().runs) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkupCases,
    ::testing::Values(MarkupCase{"plain", {{"plain", {}, false}}},
                      MarkupCase{"Deal [color=#fdbe46]12[/color] damage",
                                 {{"Deal ", {}, false}, {"12", kGold, true}, {" damage", {}, false}}},
                      MarkupCase{"[color=#fdbe46]-3[/color]", {{"-3", kGold, true}}},
                      // nested colours return to the outer one
                      MarkupCase{"[color=#ff0000]a[color=#fdbe46]b[/color]c[/color]",
                                 {{"a", kRed, true}, {"b", kGold, true}, {"c", kRed, true}}},
                      // a tag that does not parse stays text; an unclosed colour runs to the end
                      MarkupCase{"[color=#zz0000]x", {{"[color=#zz0000]x", {}, false}}},
                      MarkupCase{"a[color=#ff0000]b", {{"a", {}, false}, {"b", kRed, true}}},
                      // a stray close tag is text
                      MarkupCase{"a[/color]b", {{"a[/color]b", {}, false}}}, MarkupCase{"", {}}));

TEST(TextField, MarkupCanBeTurnedOffAndPlainTextDropsTags) {
  GTextField t;
  t.SetText("x [color=#ff0000]y[/color]");
  EXPECT_EQ(t.PlainText(), "x y");
  ASSERT_EQ(t.Runs().size(), 2u);
  auto rev = t.Revision();
  // The revision must grow here even though the text is the same, because its runs change.
  t.SetMarkup(false);
  EXPECT_GT(t.Revision(), rev);
  ASSERT_EQ(t.Runs().size(), 1u);
  EXPECT_EQ(t.Runs()[0].text, "x [color=#ff0000]y[/color]");
}

}  // namespace
}  // namespace pelto::ui
