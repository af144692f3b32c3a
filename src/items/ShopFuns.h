#pragma once
#include <vector>

namespace pelto {

// What a shop element sells: drawn when its screen opens, the same for a
// player's screen and a simulator.
struct ShopStock {
  std::vector<int> cards;      // card ids: three of level 1, then three of level 2
  std::vector<int> treasures;  // treasure ids, at most three
};

class ShopFuns {
 public:
  static constexpr int kCardsPerLevel = 3;
  static constexpr int kTreasureDraws = 3;
  static constexpr int kTreasureSource = 1;

  // The wares of a shop opened on `layer`, drawn from the game's generator.
  static ShopStock DrawStock(int layer);
  // Prices with the role's shop scale of the moment.
  static int CardPrice(int cardId);
  static int TreasurePrice(int treasureId);
  // Pays the price and adds the ware; false (nothing changes) when the gold
  // does not reach.
  static bool BuyCard(int cardId, int price);
  static bool BuyTreasure(int treasureId, int price);
};

}  // namespace pelto
