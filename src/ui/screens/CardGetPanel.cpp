/*
 * Offers a set of cards, each taken into the deck with one tap. ShowWithData unpacks the ids and
 * SetDataByIds stores them, sizes the list and shows the panel; the list's renderer fills a
 * CardGetItem from the id at its index. A tap runs from the list's click handler through Take to
 * checkClose, which counts the cards taken and disposes the panel when the offer is used up.
 */
#include "ui/screens/CardGetPanel.h"

#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "platform/Log.h"
#include "profile/RunRecord.h"
#include "ui/battle/CardItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ListClicks.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& CardGetItem::Binding() {
  using B = ComponentBinding;
  static const B b{"GetItem", "CardGetItem", {B::Child("card", &CardGetItem::card)}};
  return b;
}

void CardGetItem::OnConstruct() { Binding().Apply(*this, *this); }

void CardGetItem::SetData(int id, std::function<void()> cb) {
  cardid = id;
  clickCb = std::move(cb);
  if (card) card->SetDataById(id, false);
  SetTouchable(true);
  SetGrayed(false);
}

void CardGetItem::Take() {
  // A taken item is untouchable, so a repeated call neither adds the card again nor counts it
  // twice. The marks below are set before clickCb runs, because that callback may dispose the
  // panel.
  if (!Touchable()) return;
  RoleExUtils::AddCardToPool(CardData::CreateById(cardid), true);
  SetTouchable(false);
  SetGrayed(true);
  if (clickCb) clickCb();
}

const ComponentBinding& CardGetPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"GetItem",
                   "CardGetPanel",
                   {B::Child("list", &CardGetPanel::cardglist), B::Child("close", &CardGetPanel::closebtn)}};
  return b;
}

const std::vector<ComponentClass>& CardGetPanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<CardGetItem>("GetItem", "CardGetItem")};
  return classes;
}

void CardGetPanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

CardGetPanel::CardGetPanel() {
  panelName = ViewName::CardGet;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

void CardGetPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (cardglist) {
    cardglist->itemRenderer = [this](int index, ui::GObject* item) {
      if (auto* get = dynamic_cast<CardGetItem*>(item)) get->SetData(cardIdList[index], [this] { checkClose(); });
    };
    OnListClick(*cardglist, [this](ui::GObject* item) {
      auto keep = Self();  // the last card taken disposes this panel
      auto* get = dynamic_cast<CardGetItem*>(item);
      if (!get || !get->Touchable()) return;
      // Noted before Take, and only for a card still on offer, so the recording holds the move
      // ahead of what it sets off.
      RunRecorder::Note(MoveOf(SimMove::Kind::TakeCard, cardglist->GetChildIndex(item)));
      get->Take();
    });
  }
  if (closebtn) closebtn->onClick.Add([this] { OnEscape(); });
}

void CardGetPanel::ShowWithData(const std::any& data) {
  const auto* ids = std::any_cast<std::vector<int>>(&data);
  if (!ids) {
    platform::Log::Error("CardGet shown without card ids");
    return;
  }
  SetDataByIds(*ids);
}

void CardGetPanel::SetDataByIds(const std::vector<int>& ids) {
  // Stored before the list is sized, since the renderer indexes cardIdList.
  cardIdList = ids;
  curcount = 0;
  if (cardglist) {
    cardglist->SetNumItems(static_cast<int>(cardIdList.size()));
    cardglist->ResizeToFit();
    // Centred once ResizeToFit has settled the width: a pane of 1000 and a list of 600 give x =
    // 200.
    if (ContentPane()) cardglist->SetX((ContentPane()->Width() - cardglist->Width()) / 2);
  }
  Show();
}

bool CardGetPanel::OnEscape() {
  RunRecorder::Note(MoveOf(SimMove::Kind::Close));
  Dispose();
  return true;
}

void CardGetPanel::checkClose() {
  // With three ids, the third take makes curcount 3 and disposes the panel.
  if (++curcount == static_cast<int>(cardIdList.size())) Dispose();
}

}  // namespace pelto
