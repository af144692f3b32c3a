/*
 * Fills a card face either from a live card or from a config row. SetData keeps the card, so
 * OnChangeAttr can later recompute its cost and text when the role's attributes change;
 * SetDataById keeps only the id and shows the row's own cost. Both share the helpers for the
 * picture and the controller pages, and children that were not bound are skipped.
 */
#include "ui/battle/CardItem.h"

#include <algorithm>
#include <cstdint>
#include "abilities/AbilityLinks.h"

#include "config/CardTemp.h"
#include "config/ConfigManager.h"
#include "items/CardData.h"
#include "platform/ui/Controller.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "units/AttrConst.h"
#include "units/IntUtils.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
void SetPage(ui::Controller* c, int page) {
  // A page the controller does not have is ignored, and the current page stays.
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}
}  // namespace

const ComponentBinding& FireItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Base", "FireItem", {B::Child("title", &FireItem::title)}};
  return b;
}

void FireItem::OnConstruct() { Binding().Apply(*this, *this); }

void FireItem::SetTitle(int v) {
  title_ = v;
  if (title) title->SetText(std::to_string(v));
}

const ComponentBinding& CardItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Base",
                   "CardItem",
                   {B::Child("name", &CardItem::name), B::Child("desc", &CardItem::desc),
                    B::Child("pic", &CardItem::pic), B::Child("fire", &CardItem::fire), B::Ctrl("c1", &CardItem::c1),
                    B::Ctrl("c2", &CardItem::c2)}};
  return b;
}

void CardItem::OnConstruct() { Binding().Apply(*this, *this); }

void CardItem::SetData(const WorldPtr<CardData>& card) {
  if (!card) return;
  Card = card;
  CardId = card->CardId;
  SetPage(c2, card->IsLvUp ? 1 : 0);
  const CardTemp* t = card->Temp();
  if (name && t) name->SetText(t->name);
  // Card types count from 1 and pages from 0, so type 1 selects page 0.
  if (t) SetPage(c1, IntUtils::Clamp(std::int64_t{t->type} - 1, "card type"));
  if (t) SetPicture(*t);
  OnChangeAttr();
}

void CardItem::SetDataById(int id, bool lvup) {
  CardId = id;
  const CardTemp* t = ConfigManager::Registered().CardConfig.Get(id);
  // An unknown id is still stored in CardId, but the face keeps what it showed.
  if (!t) return;
  if (name) name->SetText(t->name);
  if (desc) desc->SetText(CardTemp::Desc(id, lvup));
  SetPage(c2, lvup ? 1 : 0);
  if (fire) fire->SetTitle(lvup ? t->lvact : t->act);
  SetPage(c1, t->type - 1);
  SetPicture(*t);
}

void CardItem::SetPicture(const CardTemp& t) {
  if (!pic) return;
  const SkillTemp* skill = ConfigManager::Registered().SkillConfig.Get(t.skillid);
  // A missing skill or an empty icon sets an empty url, so a reused face does not keep the last
  // card's picture.
  pic->SetUrl(skill && !skill->icon.empty() ? "Image/Skill/" + skill->icon : "");
}

void CardItem::OnChangeAttr() {
  if (!Card) return;
  // The cost shown is lowered by MpCut but not below 0: a cost of 3 with a cut of 1 shows 2, and a
  // cost of 1 with a cut of 2 shows 0. The subtraction runs in 64 bits, before Clamp narrows it.
  if (fire)
    fire->SetTitle(std::max(0, IntUtils::Clamp(std::int64_t{Card->ActNum()} - AbilityLinks::RoleAttr(AttrConst::MpCut),
                                               "card cost")));
  if (desc) desc->SetText(Card->Desc());
}

}  // namespace pelto
