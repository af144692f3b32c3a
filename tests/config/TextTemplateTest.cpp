#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "TableFixture.h"
#include "config/DescUtils.h"
#include "config/LangTemp.h"

namespace pelto::test {
namespace {

using ::testing::ElementsAre;

std::string H(int n) { return "[color=#fdbe46]" + std::to_string(n) + "[/color]"; }

class TextTemplateTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTables("config-text");
  }
  void TearDown() override {
    TreasureTemp::SetRunAtkSource(nullptr);
    TableTest::TearDown();
  }
};

TEST_F(TextTemplateTest, SkillDescriptionHighlightsItsParameters) {
  EXPECT_EQ(DescUtils::Highlight(-3), "[color=#fdbe46]-3[/color]");
  EXPECT_EQ(SkillTemp::GetTempDesc(101), "Deal $0 damage, then $1 more");
  EXPECT_EQ(SkillTemp::GetDesc(101), "Deal " + H(5) + " damage, then " + H(12) + " more");
  // GetDesc fills only $i; a placeholder beyond the parameters stays as written.
  EXPECT_EQ(SkillTemp::GetDesc(102), "Hit for $atk0 (" + H(4) + " base), keep $2");
  EXPECT_EQ(SkillTemp::GetDesc(105), "No numbers here");
}

TEST_F(TextTemplateTest, IndexOneIsReplacedInsideIndexTen) {
  // Plain replacement in increasing order: "$10" has become "<$1>0" before index 10 is reached.
  EXPECT_EQ(SkillTemp::GetDesc(103), H(0) + "|" + H(1) + "|" + H(9) + "|" + H(1) + "0");
}

TEST_F(TextTemplateTest, CardDescriptionUsesParmOrLvparmAndMarksUsedUpCards) {
  EXPECT_EQ(CardTemp::Desc(1, false), "Deal " + H(5) + " damage, then " + H(12) + " more");
  EXPECT_EQ(CardTemp::Desc(1, true), "Deal " + H(7) + " damage, then " + H(15) + " more");
  // $atk i shows the bare parameter out of play; lvparm [6] leaves $2 and nothing else unfilled.
  EXPECT_EQ(CardTemp::Desc(2, false), "Hit for " + H(4) + " (" + H(4) + " base), keep $2 (used up)");
  EXPECT_EQ(CardTemp::Desc(2, true), "Hit for " + H(6) + " (" + H(6) + " base), keep $2 (used up)");
  EXPECT_TRUE(ErrorLines().empty());
  // A card whose skill is missing has no text and says why in the log.
  EXPECT_EQ(CardTemp::Desc(3, false), "");
  EXPECT_THAT(ErrorLines(), ElementsAre("Skill key not found 999"));
}

TEST_F(TextTemplateTest, TreasureDescriptionAddsTheRunsAttackToAtkPlaceholders) {
  EXPECT_EQ(TreasureTemp::GetDesc(2001), "Treasure: " + H(4) + " and " + H(4));
  TreasureTemp::SetRunAtkSource([] { return std::optional<int>(3); });
  EXPECT_EQ(TreasureTemp::GetDesc(2001), "Treasure: " + H(7) + " and " + H(4));
  TreasureTemp::SetRunAtkSource([] { return std::optional<int>(); });  // no run in progress
  EXPECT_EQ(TreasureTemp::GetDesc(2001), "Treasure: " + H(4) + " and " + H(4));
}

TEST_F(TextTemplateTest, AtkAndPlainSlotsTakeTheirOwnValues) {
  // The in-play card form: $atk i shows max(1, V[i] + attack), $i shows V[i].
  const std::vector<int> v = {4};
  for (auto [atk, shown] : {std::pair{3, 7}, std::pair{-10, 1}}) {
    std::string text = DescUtils::Fill("$atk0/$0", v.size(),
                                       {{"$atk", [&](std::size_t i) { return std::max(1, v[i] + atk); }},
                                        {"$", [&](std::size_t i) { return v[i]; }}});
    EXPECT_EQ(text, H(shown) + "/" + H(4)) << atk;
  }
  // Kill skills number their second family with "&".
  std::vector<int> vars = {5, 8};
  EXPECT_EQ(DescUtils::Fill("$0 &1 &0", vars.size(),
                            {{"$", [&](std::size_t i) { return vars[i]; }},
                             {"&", [&](std::size_t i) { return vars[i] * 10; }}}),
            H(5) + " " + H(80) + " " + H(50));
}

TEST_F(TextTemplateTest, WordsAndPlainMessages) {
  EXPECT_EQ(LangTemp::Get(27), " (used up)");
  EXPECT_EQ(LangTemp::Get(3), "Attack");
  EXPECT_EQ(LangTemp::Format(33, 4), "Round 4");
  // Every "$" takes the value, and a value holding "$" is not filled again.
  EXPECT_EQ(LangTemp::Format(22, "Gold $ring"), "You found Gold $ring! (Gold $ring)");
  EXPECT_EQ(LangTemp::FormatNumbered(41, {"Hard", "12", "3400"}), "Hard - layer 12 - score 3400");
  EXPECT_TRUE(ErrorLines().empty());
  EXPECT_EQ(LangTemp::Get(999), "");
  EXPECT_THAT(ErrorLines(), ElementsAre("lang key not found 999"));
}

}  // namespace
}  // namespace pelto::test
