#include "ui/screens/ShopItems.h"

#include "config/CardTemp.h"
#include "config/ConfigManager.h"
#include "config/TreasureTemp.h"
#include "items/RoleExUtils.h"
#include "ui/battle/CardItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/TreasureItem.h"

namespace pelto {

template <class Ware>
void ShopWare<Ware>::SetWare(int tablePrice, bool buyed, BuyCallback cb) {
  buyCallback = std::move(cb);
  Price = RoleExUtils::GetShopPrice(tablePrice);
  if (moneybtn) {
    moneybtn->SetTitle(std::to_string(Price));
    moneybtn->SetGrayed(false);
    moneybtn->SetTouchable(true);
  }
  if (c1) c1->SetSelectedIndex(kPageForSale);
  if (buyed) Buyed();
}

const ComponentBinding& ShopCardItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Shop",
                   "ShopCardItem",
                   {B::Child("card", &ShopCardItem::card), B::Child("moneybtn", &ShopCardItem::moneybtn),
                    B::Ctrl("c1", &ShopCardItem::c1)}};
  return b;
}

void ShopCardItem::OnConstruct() {
  Binding().Apply(*this, *this);
  HookBuy();
}

void ShopCardItem::SetData(int id, bool buyed, BuyCallback cb) {
  CardId = id;
  if (card) card->SetDataById(id, false);
  const CardTemp* row = ConfigManager::Registered().CardConfig.Get(id);
  SetWare(row ? row->price : 0, buyed, std::move(cb));
}

const ComponentBinding& ShopTreasureItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Shop",
                   "ShopTreasureItem",
                   {B::Child("t", &ShopTreasureItem::t), B::Child("moneybtn", &ShopTreasureItem::moneybtn),
                    B::Ctrl("c1", &ShopTreasureItem::c1)}};
  return b;
}

void ShopTreasureItem::OnConstruct() {
  Binding().Apply(*this, *this);
  HookBuy();
}

void ShopTreasureItem::SetData(int id, bool buyed, BuyCallback cb) {
  Tid = id;
  if (t) t->SetData(id);
  const TreasureTemp* row = ConfigManager::Registered().TreasureConfig.Get(id);
  SetWare(row ? row->price : 0, buyed, std::move(cb));
}

}  // namespace pelto
