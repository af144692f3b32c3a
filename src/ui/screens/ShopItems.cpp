/*
 * Fills the wares of the shop, cards and treasures alike. SetData keeps the id, draws the face and
 * passes the price from ShopFuns to the shared SetWare. The buy tap is hooked once in OnConstruct
 * and looks up buyCallback when it fires, so every SetData can replace the callback without
 * hooking again.
 */
#include "ui/screens/ShopItems.h"

#include "items/ShopFuns.h"
#include "ui/battle/CardItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/TreasureItem.h"

namespace pelto {

template <class Ware>
void ShopWare<Ware>::SetWare(int price, bool buyed, BuyCallback cb) {
  buyCallback = std::move(cb);
  Price = price;
  if (moneybtn) {
    moneybtn->SetTitle(std::to_string(Price));
    // Undoes an earlier Buyed(): a ware filled a second time would otherwise keep its greyed,
    // untouchable button. The sold state is applied last, over this reset.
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
  // Must follow Apply, since HookBuy does nothing while moneybtn is null.
  HookBuy();
}

void ShopCardItem::SetData(int id, bool buyed, BuyCallback cb) {
  CardId = id;
  if (card) card->SetDataById(id, false);
  SetWare(ShopFuns::CardPrice(id), buyed, std::move(cb));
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
  SetWare(ShopFuns::TreasurePrice(id), buyed, std::move(cb));
}

}  // namespace pelto
