/*
 * Draws a shop's stock, prices it and sells from it. Pricing and buying are separate steps: the
 * buy calls charge whatever price they are handed and do not work it out again. Gold is taken
 * first, and the ware is created only once that succeeded.
 */
#include "items/ShopFuns.h"

#include "config/CardTemp.h"
#include "config/ConfigManager.h"
#include "config/TreasureTemp.h"
#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "units/RoleUtils.h"

namespace pelto {

ShopStock ShopFuns::DrawStock(int layer) {
  ShopStock stock;
  for (int level : {1, 2}) RoleExUtils::RandomCardsByLevel(level, kCardsPerLevel, stock.cards);
  for (int i = 0; i < kTreasureDraws; ++i) {
    // The ids drawn so far go in as the remove list, and -1 is not stored, so three draws may
    // leave fewer than three treasures.
    int id = RoleExUtils::GetRandomTreasure(layer, &stock.treasures, kTreasureSource);
    if (id != -1) stock.treasures.push_back(id);
  }
  return stock;
}

int ShopFuns::CardPrice(int cardId) {
  const CardTemp* row = ConfigManager::Registered().CardConfig.Get(cardId);
  return RoleExUtils::GetShopPrice(row ? row->price : 0);
}

int ShopFuns::TreasurePrice(int treasureId) {
  const TreasureTemp* row = ConfigManager::Registered().TreasureConfig.Get(treasureId);
  return RoleExUtils::GetShopPrice(row ? row->price : 0);
}

bool ShopFuns::BuyCard(int cardId, int price) {
  if (!RoleUtils::CheckAndChangeGold(price)) return false;
  RoleExUtils::AddCardToPool(CardData::CreateById(cardId), true);
  return true;
}

bool ShopFuns::BuyTreasure(int treasureId, int price) {
  if (!RoleUtils::CheckAndChangeGold(price)) return false;
  RoleExUtils::AddTreasure(TreasureData::CreateById(treasureId));
  return true;
}

}  // namespace pelto
