/*
 * Lists the configured cards and sells a permanent upgrade for each. Showing the panel reads the
 * card ids and the money; a tap on a card not yet upgraded opens the HandBookBuyCom sheet, which
 * takes the price, records the upgrade and calls back so that the list is drawn again. Whether a
 * card is upgraded is looked up in the player's CardLvUpList whenever it is needed, so no copy
 * here can go stale.
 */
#include "ui/screens/HandBookPanel.h"

#include <algorithm>

#include "app/EventNames.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/LangTemp.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/PlayerUtil.h"
#include "ui/battle/CardItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ListClicks.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
bool Upgraded(int id) {
  // Without a player nothing counts as upgraded, and Money below gives 0, so the panel can still
  // be built and filled.
  if (!GameData::Player()) return false;
  const auto& list = GameData::Player()->CardLvUpList;
  return std::find(list.begin(), list.end(), id) != list.end();
}

int Money() { return GameData::Player() ? GameData::Player()->Money() : 0; }
}  // namespace

// --- HandBookItem ---

const ComponentBinding& HandBookItem::Binding() {
  using B = ComponentBinding;
  static const B b{"HandBook", "HandBookItem", {B::Child("card", &HandBookItem::card)}};
  return b;
}

void HandBookItem::OnConstruct() { Binding().Apply(*this, *this); }

void HandBookItem::SetData(int id) {
  CardId = id;
  // The row shows the upgraded face once the player owns the upgrade.
  if (card) card->SetDataById(id, Upgraded(id));
}

// --- HandBookBuyCom ---

const ComponentBinding& HandBookBuyCom::Binding() {
  using B = ComponentBinding;
  using C = HandBookBuyCom;
  static const B b{"HandBook",
                   "HandBookBuyCom",
                   {B::Child("card", &C::card), B::Child("newcard", &C::ncarditem), B::Child("moneybtn", &C::moneybtn),
                    B::Child("bg", &C::bg)}};
  return b;
}

void HandBookBuyCom::OnConstruct() {
  Binding().Apply(*this, *this);
  if (moneybtn) moneybtn->onClick.Add([this] { clickMoney(); });
  if (bg) bg->onClick.Add([this] { Hide(); });
}

// The price, then the money held: "120/1350". Read again whenever the sheet
// opens, so it never shows money already spent.
void HandBookBuyCom::showPrice() {
  if (moneybtn) moneybtn->SetTitle(std::to_string(GameTemp::Inst().cardlvmoney) + "/" + std::to_string(Money()));
}

void HandBookBuyCom::SetData(int id) {
  cardid = id;
  // Both faces show the same id, plain beside upgraded, so the player sees what the price buys.
  if (card) card->SetDataById(id, false);
  if (ncarditem) ncarditem->SetDataById(id, true);
  showPrice();
  SetVisible(true);
}

void HandBookBuyCom::clickMoney() {
  // The check and the payment are one call; when it fails, the sheet stays open and no upgrade is
  // recorded.
  if (!PlayerUtil::CheckAndChangeMoney(GameTemp::Inst().cardlvmoney)) {
    TipDialog::CreateTipDialog(LangTemp::Get(kNoMoneyWord));
    return;
  }
  // Recorded before onUpgraded runs, because the refresh it starts asks Upgraded for each row it
  // draws and would otherwise show the old face.
  PlayerUtil::AddCardLvUp(cardid);
  TipDialog::CreateTipDialog(LangTemp::Get(kUpgradedWord));
  if (onUpgraded) onUpgraded();
  Hide();
}

void HandBookBuyCom::Hide() { SetVisible(false); }

// --- HandBookPanel ---

const ComponentBinding& HandBookPanel::Binding() {
  using B = ComponentBinding;
  using P = HandBookPanel;
  static const B b{"HandBook",
                   "HandBookPanel",
                   {B::Child("list", &P::cardglist), B::Child("closebtn", &P::closebtn), B::Child("buycom", &P::buycom),
                    B::Child("money", &P::moneytext), B::Child("hint", &P::hinttext)}};
  return b;
}

const std::vector<ComponentClass>& HandBookPanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<HandBookBuyCom>("HandBook", "HandBookBuyCom"),
                                                      ComponentClass::Of<HandBookItem>("HandBook", "HandBookItem")};
  return classes;
}

void HandBookPanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

HandBookPanel::HandBookPanel() {
  panelName = ViewName::HandBook;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

void HandBookPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (cardglist) {
    cardglist->itemRenderer = [this](int index, ui::GObject* item) {
      if (auto* book = dynamic_cast<HandBookItem*>(item)) book->SetData(cardlist[index]);
    };
    OnListClick(*cardglist, [this](ui::GObject* item) { clickCard(item); });
  }
  if (closebtn) closebtn->onClick.Add([this] { clickClose(); });
  if (buycom) {
    // The sheet is part of the panel's content, so it is hidden until a card is tapped.
    buycom->SetVisible(false);
    buycom->onUpgraded = [this] { Refresh(); };
  }
  EventCenter::Inst().AddEventListener(EventNames::UpdateMoney, GEventCallBack(this, &HandBookPanel::showMoney));
}

void HandBookPanel::Dispose() {
  // Names the same object and method as the registration in OnInit, and goes before the base's
  // Dispose so that no money event reaches a panel already taken down.
  EventCenter::Inst().RemoveEventListener(EventNames::UpdateMoney, GEventCallBack(this, &HandBookPanel::showMoney));
  BasePanel::Dispose();
}

// The tables are read on showing, not while binding: the content check
// builds every panel, whatever the tables hold.
void HandBookPanel::OnShown() {
  BasePanel::OnShown();
  if (hinttext) hinttext->SetText(LangTemp::Format(kHintWord, GameTemp::Inst().cardlvmoney));
  buildList();
  showMoney();
}

void HandBookPanel::buildList() {
  // A row's index is a place in this copy of the keys, which has to be filled before Refresh sizes
  // the list.
  cardlist = ConfigManager::Registered().CardConfig.Keys();
  Refresh();
}

void HandBookPanel::Refresh() {
  // Also used when the count hasn't changed: setting it again has the renderer fill the rows anew,
  // which is how a bought upgrade appears.
  if (cardglist) cardglist->SetNumItems(static_cast<int>(cardlist.size()));
}

void HandBookPanel::showMoney(const GEvent&) {
  // The amount is read from the player and not from the event, so OnShown can call this directly
  // as well.
  if (moneytext) moneytext->SetText(std::to_string(Money()));
}

void HandBookPanel::clickCard(ui::GObject* item) {
  auto* book = dynamic_cast<HandBookItem*>(item);
  if (!book) return;
  // Turned away here, before the sheet opens, so the same upgrade isn't offered for sale twice.
  if (Upgraded(book->CardId)) {
    TipDialog::CreateTipDialog(LangTemp::Get(kAlreadyUpgradedWord));
    return;
  }
  if (buycom) buycom->SetData(book->CardId);
}

void HandBookPanel::clickClose() {
  // Keeps the panel alive through its own Dispose, which may be called from its close button.
  auto keep = Self();
  Dispose();
}

bool HandBookPanel::OnEscape() {
  // Escape goes back one step at a time: the first press closes an open sheet, the next one the
  // panel.
  if (buycom && buycom->Visible()) {
    buycom->Hide();
    return true;
  }
  clickClose();
  return true;
}

}  // namespace pelto
