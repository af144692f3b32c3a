// The shop by clicks: prices with the shop scale, buying with and without
// enough gold, sold marks while the same shop element is reopened.
#include <gmock/gmock.h>

#include "RewardPlay.h"

namespace pelto::test {
namespace {
using ::testing::Contains;

std::string Price(const Json& texts, const std::string& item) { return texts.value(item + "/moneybtn/title", ""); }

TEST(ShopTest, PricesTakeTheShopScaleAndFollowItWhileOpen) {
  // Fixture prices: level-1 cards 50, level-2 cards 80, treasures 30.
  struct Case {
    int scale;
    const char *level1, *level2, *treasure;
  };
  for (const Case& c : {Case{0, "50", "80", "30"}, Case{20, "40", "64", "24"}, Case{50, "25", "40", "15"}}) {
    SCOPED_TRACE(c.scale);
    RewardPlay p;
    p.Start();
    p.Then("attr 202 " + std::to_string(c.scale));
    Json open = p.UseElement(RewardPlay::kShop);
    ASSERT_TRUE(RewardPlay::Shown(open, "Shop"));
    Json texts = p.Texts("Shop");
    for (int i : {0, 1, 2}) EXPECT_EQ(Price(texts, "cardlist/" + std::to_string(i)), c.level1) << i;
    for (int i : {3, 4, 5}) EXPECT_EQ(Price(texts, "cardlist/" + std::to_string(i)), c.level2) << i;
    EXPECT_EQ(Price(texts, "tlist/0"), c.treasure);
    EXPECT_EQ(texts.value("gold", ""), open["role"]["gold"].dump());
  }
  // A change of the scale while the shop is open shows at once.
  RewardPlay p;
  p.Start();
  p.UseElement(RewardPlay::kShop);
  p.Then("attr 202 20");
  EXPECT_EQ(Price(p.Texts("Shop"), "cardlist/0"), "40");
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

TEST(ShopTest, ShortGoldTipsAndABoughtWareStaysSoldWhileTheSameShopIsReopened) {
  RewardPlay p;
  p.Start();
  p.Then("gold 45");
  Json open = p.UseElement(RewardPlay::kShop);
  Json texts = p.Texts("Shop");
  int card = RewardPlay::CardIdOf(texts, "cardlist/0/card");
  ASSERT_GT(card, 0);

  Json refused = p.Then("click Shop cardlist/0/moneybtn");  // 50 > 45
  EXPECT_THAT(p.Tips().get<std::vector<std::string>>(), Contains("Not enough gold"));
  EXPECT_EQ(refused["role"]["gold"], 45);
  EXPECT_EQ(refused["deck"], open["deck"]);
  EXPECT_EQ(Price(p.Texts("Shop"), "cardlist/0"), "50");

  p.Then("gold 60");
  Json bought = p.Then("click Shop cardlist/0/moneybtn");
  EXPECT_EQ(bought["role"]["gold"], 10);
  EXPECT_EQ(RewardPlay::Count(bought["deck"], card), RewardPlay::Count(open["deck"], card) + 1);
  EXPECT_EQ(Price(p.Texts("Shop"), "cardlist/0"), "Sold");
  bought = p.Then("click Shop tlist/0/moneybtn");  // 30 > 10
  EXPECT_EQ(bought["treasures"], open["treasures"]);

  // Reopened: a fresh stock, where the bought card (the level-1 stock is
  // always the same three ids) shows sold and no other ware does.
  Json closed = p.Then("click Shop okbtn");
  EXPECT_FALSE(RewardPlay::Shown(closed, "Shop"));
  p.UseElement(RewardPlay::kShop);
  texts = p.Texts("Shop");
  int sold = 0;
  for (int i = 0; i < 6; ++i) {
    std::string item = "cardlist/" + std::to_string(i);
    bool isBought = RewardPlay::CardIdOf(texts, item + "/card") == card;
    EXPECT_EQ(Price(texts, item) == "Sold", isBought) << item;
    sold += isBought;
  }
  EXPECT_EQ(sold, 1);

  // Another shop element (a new layer) starts with nothing sold.
  p.Then("click Shop okbtn");
  p.Then("layer 1");
  p.UseElement(RewardPlay::kShop);
  texts = p.Texts("Shop");
  for (int i = 0; i < 6; ++i) EXPECT_NE(Price(texts, "cardlist/" + std::to_string(i)), "Sold") << i;
  EXPECT_TRUE(p.session.errors.empty()) << p.session.out;
}

}  // namespace
}  // namespace pelto::test
