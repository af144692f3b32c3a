/*
 * Runs the shop popup from the drawn stock to the purchase. ShowWithData unpacks the shop element,
 * ShowByEle draws the stock and renders both lists, and the item renderers fill each ware and
 * route its tap back to the panel. A successful purchase puts the id in a bought list, which the
 * renderers consult, so a later render still shows the ware as sold. Attribute and gold events
 * refresh the gold text, and the prices too when the role's shop scale has changed.
 */
#include "ui/screens/ShopPanel.h"

#include <algorithm>

#include "app/EventNames.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "config/LangTemp.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "items/ShopFuns.h"
#include "platform/Log.h"
#include "profile/RunRecord.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ComponentClass.h"
#include "ui/screens/ShopItems.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/ViewName.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
bool Has(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Null outside a battle, so callers check the result before using it.
WorldPtr<RoleData> Role() { return BattleMgr::Exists() ? BattleMgr::Inst().Role : nullptr; }

int RoleShopScale() {
  auto role = Role();
  return role ? role->Attr.GetAttr(AttrConst::ShopScale) : 0;
}
}  // namespace

const ComponentBinding& ShopPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"Shop",
                   "ShopPanel",
                   {B::Child("okbtn", &ShopPanel::okbtn), B::Child("cardlist", &ShopPanel::cardglist),
                    B::Child("tlist", &ShopPanel::tglist), B::Child("gold", &ShopPanel::goldtext)}};
  return b;
}

// The renderers depend on these classes: an item that is not a ShopCardItem or ShopTreasureItem
// fails their dynamic_cast and is left unfilled.
const std::vector<ComponentClass>& ShopPanel::ItemClasses() {
  static const std::vector<ComponentClass> classes = {ComponentClass::Of<ShopCardItem>("Shop", "ShopCardItem"),
                                                      ComponentClass::Of<ShopTreasureItem>("Shop", "ShopTreasureItem")};
  return classes;
}

void ShopPanel::setItemExtension() { ComponentClass::RegisterAll(ItemClasses()); }

ShopPanel::ShopPanel() {
  panelName = ViewName::Shop;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

void ShopPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (okbtn)
    okbtn->onClick.Add([this] {
      RunRecorder::Note(MoveOf(SimMove::Kind::Close));
      Hide();
    });
  if (cardglist)
    cardglist->itemRenderer = [this](int index, ui::GObject* item) {
      // render() sets the item count to the size of this list, which keeps index in range. Whoever
      // changes the list must render again.
      int id = cardIdList[index];
      if (auto* ware = dynamic_cast<ShopCardItem*>(item))
        ware->SetData(id, Has(cardBuyedList, id), [this](ShopCardItem& w) { clickCardItem(w); });
    };
  if (tglist)
    tglist->itemRenderer = [this](int index, ui::GObject* item) {
      int id = tIdList[index];
      if (auto* ware = dynamic_cast<ShopTreasureItem*>(item))
        ware->SetData(id, Has(tBuyedList, id), [this](ShopTreasureItem& w) { clickTItem(w); });
    };
  // Both events share one handler, and Dispose has to remove the same two pairs of event and
  // method. A listener left behind would still refer to this panel after its end.
  EventCenter::Inst().AddEventListener(EventNames::UnitAttrUpdate, GEventCallBack(this, &ShopPanel::onUpdateAttr));
  EventCenter::Inst().AddEventListener(EventNames::UpdateGold, GEventCallBack(this, &ShopPanel::onUpdateAttr));
}

void ShopPanel::OnShown() {
  BasePanel::OnShown();
  showGold();
}

void ShopPanel::Dispose() {
  EventCenter::Inst().RemoveEventListener(EventNames::UnitAttrUpdate, GEventCallBack(this, &ShopPanel::onUpdateAttr));
  EventCenter::Inst().RemoveEventListener(EventNames::UpdateGold, GEventCallBack(this, &ShopPanel::onUpdateAttr));
  BasePanel::Dispose();
}

void ShopPanel::ShowWithData(const std::any& data) {
  // The pointer form of any_cast gives null instead of throwing when data is empty or holds
  // another type. The type must match exactly: a raw ElementData pointer would be refused.
  const auto* ele = std::any_cast<WorldPtr<ElementData>>(&data);
  if (!ele || !*ele) {
    platform::Log::Error("Shop shown without its shop element");
    return;
  }
  ShowByEle(*ele);
}

void ShopPanel::ShowByEle(const WorldPtr<ElementData>& ele) {
  ShopEleData = ele;
  // Outside a battle, or before its data exists, the stock is drawn as for layer 1.
  int layer = BattleMgr::Exists() && BattleMgr::Inst().Bdata ? BattleMgr::Inst().Bdata->BattleLayer : 1;
  ShopStock stock = ShopFuns::DrawStock(layer);
  cardIdList = std::move(stock.cards);
  tIdList = std::move(stock.treasures);
  // Noted together with the render, so that onUpdateAttr compares a new scale with the one in
  // force when the prices were last set.
  curScale = RoleShopScale();
  render();
  Show();
}

void ShopPanel::render() {
  if (cardglist) cardglist->SetNumItems(static_cast<int>(cardIdList.size()));
  if (tglist) tglist->SetNumItems(static_cast<int>(tIdList.size()));
}

void ShopPanel::showGold() {
  auto role = Role();
  if (goldtext && role && role->Exdata) goldtext->SetText(std::to_string(role->Exdata->Gold()));
}

void ShopPanel::clickCardItem(ShopCardItem& item) {
  // Noted before the purchase is tried, so a refused one is recorded too. The move holds the
  // ware's position in the stock, not its id.
  RunRecorder::Note(MoveOf(SimMove::Kind::BuyCard, IndexOf(cardIdList, item.CardId)));
  if (!ShopFuns::BuyCard(item.CardId, item.Price)) {
    TipDialog::CreateTipDialog(LangTemp::Get(kNoGoldWord));
    return;
  }
  // Buyed() changes only the item on screen; the id in this list is what keeps the ware sold when
  // the renderer fills it again.
  cardBuyedList.push_back(item.CardId);
  item.Buyed();
  showGold();
}

void ShopPanel::clickTItem(ShopTreasureItem& item) {
  RunRecorder::Note(MoveOf(SimMove::Kind::BuyTreasure, IndexOf(tIdList, item.Tid)));
  if (!ShopFuns::BuyTreasure(item.Tid, item.Price)) {
    TipDialog::CreateTipDialog(LangTemp::Get(kNoGoldWord));
    return;
  }
  tBuyedList.push_back(item.Tid);
  item.Buyed();
  showGold();
}

void ShopPanel::onUpdateAttr(const GEvent& e) {
  // Comes before the filter below, so the gold is refreshed whatever the event carries. The price
  // part needs a string parameter equal to the role's Uid.
  showGold();
  auto role = Role();
  const auto* uid = e.Param<std::string>();
  if (!role || !uid || *uid != role->Uid) return;
  int scale = RoleShopScale();
  // Changes to other attributes end here: with curScale at 0 and the scale still 0, the lists are
  // not rendered again.
  if (scale == curScale) return;
  curScale = scale;
  render();  // prices follow the new scale
}

}  // namespace pelto
