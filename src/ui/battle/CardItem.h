#pragma once
#include <memory>

#include "platform/WorldPtr.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class CardData;
struct CardTemp;
class ComponentBinding;

// A card's cost (the fire item) or a soul amount (the soul item).
class FireItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  int Title() const { return title_; }
  void SetTitle(int v);

 private:
  int title_ = 0;
  ui::GTextField* title = nullptr;
};

// One card face: name, text, cost, kind and upgrade marks.
class CardItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  void SetData(const WorldPtr<CardData>& card);
  // A card row outside a run (shop, rewards, handbook).
  void SetDataById(int id, bool lvup);
  void OnChangeAttr();

 private:
  // The card's picture: the icon of the skill it casts.
  void SetPicture(const CardTemp& t);

 public:
  WorldPtr<CardData> Card;
  int CardId = 0;

 private:
  ui::GTextField* name = nullptr;
  ui::GTextField* desc = nullptr;
  ui::GLoader* pic = nullptr;
  FireItem* fire = nullptr;
  ui::Controller* c1 = nullptr;
  ui::Controller* c2 = nullptr;
};

}  // namespace pelto
