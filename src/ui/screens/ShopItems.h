#pragma once
#include <functional>

#include "config/LangTemp.h"
#include "config/Words.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"

namespace pelto {

class CardItem;
class ComponentBinding;
class TreasureItem;

// One ware of the shop: its face, a price button (the price with the shop
// scale) and a sold mark. A tap on the price calls the buy callback.
template <class Ware>
class ShopWare : public ui::GComponent {
 public:
  using BuyCallback = std::function<void(Ware&)>;
  static constexpr int kPageForSale = 0, kPageSold = 1;

  int Price = 0;
  BuyCallback buyCallback;

  // Disables the price button, which then reads "Sold", and shows the sold mark.
  void Buyed() {
    if (moneybtn) {
      moneybtn->SetGrayed(true);
      moneybtn->SetTouchable(false);
      moneybtn->SetTitle(LangTemp::Get(Words::Sold));
    }
    if (c1) c1->SetSelectedIndex(kPageSold);
  }

 protected:
  void SetWare(int price, bool buyed, BuyCallback cb);
  void HookBuy() {
    if (moneybtn)
      moneybtn->onClick.Add([this] {
        if (buyCallback) buyCallback(static_cast<Ware&>(*this));
      });
  }

  ui::GButton* moneybtn = nullptr;
  ui::Controller* c1 = nullptr;
};

// "Shop"/"ShopCardItem": a card of the shop.
class ShopCardItem final : public ShopWare<ShopCardItem> {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(int id, bool buyed, BuyCallback cb);
  int CardId = 0;

 private:
  friend class ShopWare<ShopCardItem>;
  CardItem* card = nullptr;
};

// "Shop"/"ShopTreasureItem": a treasure of the shop.
class ShopTreasureItem final : public ShopWare<ShopTreasureItem> {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(int id, bool buyed, BuyCallback cb);
  int Tid = 0;

 private:
  friend class ShopWare<ShopTreasureItem>;
  TreasureItem* t = nullptr;
};

}  // namespace pelto
