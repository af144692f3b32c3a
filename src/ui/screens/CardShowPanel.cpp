/*
 * Shows a list of cards, either to look at or to pick from, and hands the pick to a callback.
 * ShowWithData chooses the mode by whether the request has a callback; SetData stores the cards
 * and limits and shows the panel, and OnShown starts with nothing picked. Taps go through
 * clickCard, which keeps selectList in step with the list's own selection, and OK, Escape and
 * PickAndConfirm all end in clickOk. CardTempShowPanel reuses the component and its bindings but
 * fills the rows from pairs of ints.
 */
#include "ui/screens/CardShowPanel.h"

#include <algorithm>

#include "config/LangTemp.h"
#include "items/CardData.h"
#include "platform/Log.h"
#include "profile/RunRecord.h"
#include "ui/battle/CardItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ListClicks.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& CardShowItem::Binding() {
  using B = ComponentBinding;
  static const B b{"GetItem", "CardShowItem", {B::Child("card", &CardShowItem::face)}};
  return b;
}

void CardShowItem::OnConstruct() { Binding().Apply(*this, *this); }

void CardShowItem::SetCard(const WorldPtr<CardData>& c) {
  card = c;
  if (face) face->SetData(c);
}

void CardShowItem::SetCardById(int id, bool lvup) {
  // A row made from an id has no CardData behind it, so a card left from an earlier use of the row
  // is dropped.
  card = nullptr;
  if (face) face->SetDataById(id, lvup);
}

const ComponentBinding& CardShowPanel::Binding() {
  using B = ComponentBinding;
  using P = CardShowPanel;
  static const B b{"GetItem",
                   "CardShowPanel",
                   {B::Child("desc", &P::desctext), B::Child("list", &P::cardglist), B::Child("okbtn", &P::okbtn),
                    B::Child("title", &P::title), B::Child("count", &P::counttext)}};
  return b;
}

const std::vector<ComponentClass>& CardShowPanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<CardShowItem>("GetItem", "CardShowItem")};
  return classes;
}

void CardShowPanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

CardShowPanel::CardShowPanel() : CardShowPanel(ViewName::CardShow) { CreateUI(); }

// Leaves CreateUI to the calling constructor: a virtual call made while a base is being
// constructed stops at that base.
CardShowPanel::CardShowPanel(const char* view) {
  panelName = view;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
}

void CardShowPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (cardglist) {
    cardglist->itemRenderer = [this](int index, ui::GObject* item) {
      auto* show = dynamic_cast<CardShowItem*>(item);
      if (!show) return;
      show->SetCard(cardDataList[index]);
      show->SetTouchable(showtype != kViewOnly);
    };
    OnListClick(*cardglist, [this](ui::GObject* item) { clickCard(item); });
  }
  if (okbtn) okbtn->onClick.Add([this] { clickOk(); });
}

void CardShowPanel::OnShown() {
  BasePanel::OnShown();
  // Each showing starts a fresh pick; the picked cards and the list's selection are cleared
  // together because clickCard compares the two.
  selectList.clear();
  if (cardglist) cardglist->ClearSelection();
  showCount();
}

void CardShowPanel::ShowWithData(const std::any& data) {
  const auto* choice = std::any_cast<CardChoice>(&data);
  if (!choice) {
    platform::Log::Error("CardShow shown without its cards");
    return;
  }
  if (!choice->callback) return SetData(choice->title, choice->cards);
  SetData(choice->msg, choice->cards, choice->callback, kPick, choice->num, choice->title);
}

void CardShowPanel::SetData(const std::string& t, const CardChoice::CardList& list) {
  SetData("", list, nullptr, kViewOnly, 0, t);
}

void CardShowPanel::SetData(const std::string& msg, const CardChoice::CardList& list, CardChoice::Callback cb, int type,
                            int num, const std::string& t) {
  message = msg;
  if (desctext) desctext->SetText(msg);
  if (title) title->SetText(t.empty() ? LangTemp::Get(kDefaultTitleWord) : t);
  // A set okCallback is what makes this a pick for clickCard, the counter and PickAndConfirm,
  // while showtype decides whether the rows can be touched.
  okCallback = std::move(cb);
  // Cards and showtype are set before SetNumItems, since the renderer reads both.
  cardDataList = list;
  showtype = type;
  shownum = num;
  if (cardglist) {
    cardglist->SetSelectionMode(showtype == kViewOnly ? ui::ListSelectionMode::None : ui::ListSelectionMode::Multiple);
    cardglist->SetNumItems(static_cast<int>(cardDataList.size()));
  }
  Show();
}

void CardShowPanel::clickCard(ui::GObject* item) {
  auto* show = dynamic_cast<CardShowItem*>(item);
  if (!okCallback || !show || !cardglist) return;
  // Expects the list to have toggled the item already, and brings selectList into line. With
  // shownum 2 and two cards picked, a third tap finds the item selected but not picked, so its
  // selection is taken back and the count stays "2 / 2".
  auto at = std::find(selectList.begin(), selectList.end(), show->card);
  bool picked = at != selectList.end();
  if (show->Selected() && !picked) {
    if (static_cast<int>(selectList.size()) < shownum) selectList.push_back(show->card);
    else cardglist->RemoveSelection(cardglist->GetChildIndex(item));  // no place left
  } else if (!show->Selected() && picked) {
    selectList.erase(at);
  }
  showCount();
}

void CardShowPanel::showCount() {
  if (!counttext) return;
  counttext->SetText(okCallback ? std::to_string(selectList.size()) + " / " + std::to_string(shownum) : "");
}

namespace {
// The pick as the recording keeps it: the places of the picked cards.
void NotePick(const CardChoice::CardList& shown, const CardChoice::CardList& picked) {
  // Picks are kept as positions in the shown list, in the order they were made: from cards A, B,
  // C, picking C and then A notes 2, 0.
  SimMove m = MoveOf(SimMove::Kind::Pick);
  for (auto& c : picked) m.picks.push_back(IndexOf(shown, c));
  RunRecorder::Note(std::move(m));
}
}  // namespace

void CardShowPanel::clickOk() {
  auto keep = Self();
  // Taken first: the callback may open another pick.
  auto cb = std::move(okCallback);
  okCallback = nullptr;
  // Copied before Dispose, so the callback gets a list of its own after the panel has closed. No
  // minimum is enforced here: fewer cards than shownum, or none, are passed on as they are.
  CardChoice::CardList picked = selectList;
  if (cb) NotePick(cardDataList, picked);
  Dispose();
  if (cb) cb(picked);
}

bool CardShowPanel::PickAndConfirm(const std::vector<int>& positions) {
  if (!okCallback || !cardglist) return false;
  // Everything is checked before the first click, so a false result leaves the selection as it
  // was. Positions {2, 2, 0} shrink to {2, 0}, which fits a shownum of 2.
  std::vector<int> distinct;
  for (int i : positions) {
    if (i < 0 || i >= cardglist->NumItems()) return false;
    if (std::find(distinct.begin(), distinct.end(), i) == distinct.end()) distinct.push_back(i);
  }
  if (static_cast<int>(distinct.size()) > shownum) return false;
  // Items already selected are skipped, because another click would toggle them off.
  for (int i : distinct)
    if (auto* item = dynamic_cast<CardShowItem*>(cardglist->GetChildAt(i)); item && !item->Selected())
      cardglist->ClickItem(i);
  clickOk();
  return true;
}

bool CardShowPanel::OnEscape() {
  clickOk();
  return true;
}

// Built here, not by the base: OnInit must be this class's own.
CardTempShowPanel::CardTempShowPanel() : CardShowPanel(ViewName::CardTempShow) { CreateUI(); }

void CardTempShowPanel::OnInit() {
  // The base must run first: it binds the fields and sets its own renderer, which is then replaced
  // because it reads cardDataList, and this panel fills cardlist instead.
  CardShowPanel::OnInit();
  if (desctext) desctext->SetText("");
  if (cardglist) {
    cardglist->SetSelectionMode(ui::ListSelectionMode::None);
    cardglist->itemRenderer = [this](int index, ui::GObject* item) {
      auto* show = dynamic_cast<CardShowItem*>(item);
      if (!show) return;
      // Two ints make one row: {101, 1, 205, 0} gives card 101 upgraded in row 0 and card 205
      // plain in row 1.
      show->SetCardById(cardlist[2 * index], cardlist[2 * index + 1] == 1);
      show->SetTouchable(false);
    };
  }
}

void CardTempShowPanel::ShowWithData(const std::any& data) {
  const auto* list = std::any_cast<std::vector<int>>(&data);
  if (!list) {
    platform::Log::Error("CardTempShow shown without its card list");
    return;
  }
  SetData(*list);
}

void CardTempShowPanel::SetData(const std::vector<int>& list) {
  cardlist = list;
  // The division drops an unpaired last value, so five ints give two rows and the renderer's read
  // at 2 * index + 1 stays in range.
  if (cardglist) cardglist->SetNumItems(static_cast<int>(cardlist.size() / 2));
  Show();
}

}  // namespace pelto
