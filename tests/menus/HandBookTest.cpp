// The handbook through pelto-headless, by clicks from the main menu: a card
// upgrade is paid with profile money, saved at once and dealt upgraded in the
// next run of a new process. The fixture's price is 75.
#include <gtest/gtest.h>

#include <string>

#include "DriverRun.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

constexpr int kPrice = 75;
constexpr int kStrike = 1101;  // the table's first card, four of them in role 1's deck

const char* kOpenStrike = "click Main handbook\nframes 20\nclick HandBook list/0\nframes 20\n";

std::vector<std::string> Args(const TempDir& data) {
  return {"--config", Fixture("book-price"), "--data", data.Path()};
}

std::vector<std::string> Tips(const DriverResult& r) {
  std::vector<std::string> tips;
  for (auto& line : r.With("tips"))
    for (auto& t : line["tips"]) tips.push_back(t);
  return tips;
}

TEST(HandBookTest, ExactMoneyUpgradesAtOnceAndTheNextRunDealsTheCardUpgraded) {
  TempDir data;
  auto bought = RunDriver(std::string("money ") + std::to_string(kPrice) + "\n" + kOpenStrike +
                              "text HandBook buycom/moneybtn\ntext HandBook buycom/newcard/desc\n"
                              "click HandBook buycom/moneybtn\ntips\nstate\ntext HandBook list/0/card/desc\nquit\n",
                          Args(data));
  ASSERT_EQ(bought.exitCode, 0) << bought.out;
  auto texts = bought.With("text");
  ASSERT_EQ(texts.size(), 3u) << bought.out;
  EXPECT_EQ(texts[0]["text"], "75/75");  // price / money held
  const std::string upgradedFace = texts[1]["text"];
  EXPECT_EQ(texts[2]["text"], upgradedFace) << "the list shows the card upgraded at once";
  Json s = bought.LastState();
  EXPECT_EQ(s["money"], 0);
  EXPECT_EQ(s["profile"]["cardlvup"], Json::array({kStrike}));
  EXPECT_EQ(Tips(bought), std::vector<std::string>{"Card upgraded!"});
  EXPECT_EQ(s["screen"], Json::array({"Main", "HandBook"})) << "the sheet closes, the handbook stays";

  // A new process on the same data: nothing saved the profile after the upgrade but the upgrade itself.
  auto next = RunDriver("state\nnewrun 1 0\nrun\ndeck\n", Args(data));
  ASSERT_EQ(next.exitCode, 0) << next.out;
  EXPECT_EQ(next.With("screen")[0]["money"], 0);
  const Json& deck = next.lines.back();  // the `deck` line (a state line has a deck of ids)
  ASSERT_TRUE(deck.contains("deck") && !deck.contains("screen")) << next.out;
  int strikes = 0;
  for (auto& c : deck["deck"]) {
    bool strike = c["id"] == kStrike;
    strikes += strike;
    EXPECT_EQ(c["lvup"], strike) << c.dump();
  }
  EXPECT_EQ(strikes, 4) << next.out;
}

TEST(HandBookTest, RefusalsLeaveMoneyAndUpgradesAlone) {
  struct Case {
    const char* what;
    std::string script;
    std::vector<std::string> tips;
    int money;
    Json upgrades;
    bool sheetOpen;
  };
  const std::vector<Case> cases = {
      {"one money short",
       "money 74\n" + std::string(kOpenStrike) + "click HandBook buycom/moneybtn\n",
       {"Not enough money to upgrade this card."},
       74,
       Json::array(),
       true},
      {"an upgraded card picked again",
       "money 200\n" + std::string(kOpenStrike) + "click HandBook buycom/moneybtn\nclick HandBook list/0\n",
       {"Card upgraded!", "This card is already upgraded."},
       200 - kPrice,
       Json::array({kStrike}),
       false},
  };
  for (const Case& c : cases) {
    TempDir data;
    auto r = RunDriver(c.script + "tips\ntexts HandBook\nstate\n", Args(data));
    ASSERT_EQ(r.exitCode, 0) << c.what << ": " << r.out;
    EXPECT_EQ(Tips(r), c.tips) << c.what;
    Json s = r.LastState();
    EXPECT_EQ(s["money"], c.money) << c.what;
    EXPECT_EQ(s["profile"]["cardlvup"], c.upgrades) << c.what;
    bool sheet = r.With("texts")[0]["texts"].contains("buycom/moneybtn/title");
    EXPECT_EQ(sheet, c.sheetOpen) << c.what;
  }
}

// The button reads the money held whenever the sheet opens, not the money
// held when the handbook was opened.
TEST(HandBookTest, ThePriceButtonShowsTheMoneyLeftAfterAnUpgrade) {
  TempDir data;
  auto r = RunDriver("money 160\n" + std::string(kOpenStrike) +
                         "click HandBook buycom/moneybtn\nclick HandBook list/1\ntext HandBook buycom/moneybtn\n"
                         "click HandBook buycom/bg\nclick HandBook closebtn\nstate\n",
                     Args(data));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  ASSERT_EQ(r.With("text").size(), 1u) << r.out;
  EXPECT_EQ(r.With("text")[0]["text"], "75/85");
  EXPECT_EQ(r.LastState()["screen"], Json::array({"Main"})) << "close disposes the handbook";
}

}  // namespace
}  // namespace pelto::test
