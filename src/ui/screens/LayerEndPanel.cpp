/*
 * Offers the rewards of a won layer and records what the player takes. ShowWithData unpacks the
 * offer and SetData stores the ids, fills both lists and shows the panel. Each click on a reward
 * notes the move, gives the item to the run and locks its list, and clickNext leads on to the next
 * layer through a gate. Locks, fades and the taken flag are not undone by SetData, so the panel
 * relies on being built anew for each layer.
 */
#include "ui/screens/LayerEndPanel.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/ScreenRequest.h"
#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "profile/RunRecord.h"
#include "services/AdConst.h"
#include "services/AdMgr.h"
#include "ui/battle/CardItem.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ListClicks.h"
#include "ui/screens/TreasureItem.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
constexpr int kCardOffer = 3;
// Pages of the controller c1, chosen in SetData by whether the layer offers a treasure.
constexpr int kPageTreasures = 0, kPageNoTreasure = 1;

// Once a reward is taken its heading says so, instead of asking over an empty place.
void Taken(ui::GObject* ask, ui::GObject* taken, bool done) {
  if (ask) ask->SetVisible(!done);
  if (taken) taken->SetVisible(done);
}
}  // namespace

const ComponentBinding& LayerEndPanel::Binding() {
  using B = ComponentBinding;
  using P = LayerEndPanel;
  static const B b{"LayerEnd",
                   "LayerEndPanel",
                   {B::Child("list", &P::cardglist), B::Child("nextbtn", &P::nextbtn),
                    B::Child("trealist", &P::treaglist), B::Child("money0", &P::moneytext), B::Ctrl("c1", &P::c1),
                    B::Child("adbtn", &P::adcardbtn), B::Child("cardlabel", &P::cardlabel),
                    B::Child("cardtaken", &P::cardtaken), B::Child("trealabel", &P::trealabel),
                    B::Child("treataken", &P::treataken)}};
  return b;
}

LayerEndPanel::LayerEndPanel() {
  panelName = ViewName::LayerEnd;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPopup;
  CreateUI();
}

void LayerEndPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (cardglist) {
    cardglist->itemRenderer = [this](int index, ui::GObject* item) {
      auto* face = dynamic_cast<CardItem*>(item);
      if (!face) return;
      face->SetDataById(cardIds[index], false);
      face->SetScale(kCardScale, kCardScale);
      // A taken face is faded to 0, so a face drawn again has to be made opaque.
      face->SetAlpha(1);
    };
    OnListClick(*cardglist, [this](ui::GObject* item) { clickItem(item); });
  }
  if (treaglist) {
    treaglist->itemRenderer = [this](int index, ui::GObject* item) {
      if (auto* t = dynamic_cast<TreasureItem*>(item)) t->SetData(treaIds[index]);
    };
    OnListClick(*treaglist, [this](ui::GObject* item) { clickTreaItem(item); });
  }
  if (nextbtn) nextbtn->onClick.Add([this] { clickNext(); });
  if (adcardbtn) adcardbtn->onClick.Add([this] { clickAdCardBtn(); });
}

void LayerEndPanel::OnShown() {
  BasePanel::OnShown();
  // Without a battle or its data the reward reads "+ 0". This only displays the amount; nothing is
  // paid here.
  int reward = BattleMgr::Exists() && BattleMgr::Inst().Bdata ? BattleMgr::Inst().Bdata->RewardGold() : 0;
  if (moneytext) moneytext->SetText("+ " + std::to_string(reward));
}

void LayerEndPanel::ShowWithData(const std::any& data) {
  // The pointer form of any_cast gives null for empty data or another type instead of throwing,
  // and the panel then stays unshown.
  const auto* offer = std::any_cast<LayerEndOffer>(&data);
  if (!offer) {
    platform::Log::Error("LayerEnd shown without its offer");
    return;
  }
  SetData(offer->cards, offer->treasures);
}

void LayerEndPanel::SetData(const std::vector<int>& clist, const std::vector<int>& tlist) {
  // The ids are stored before the lists get their counts, because the renderers look them up by
  // index.
  cardIds = clist;
  treaIds = tlist;
  Taken(cardlabel, cardtaken, false);
  Taken(trealabel, treataken, false);
  renderCards();
  if (treaglist) treaglist->SetNumItems(static_cast<int>(treaIds.size()));
  if (c1) c1->SetSelectedIndex(treaIds.empty() ? kPageNoTreasure : kPageTreasures);
  Show();
}

void LayerEndPanel::renderCards() {
  if (cardglist) cardglist->SetNumItems(static_cast<int>(cardIds.size()));
}

void LayerEndPanel::clickItem(ui::GObject* item) {
  auto* face = dynamic_cast<CardItem*>(item);
  if (!face) return;
  // The move is noted as the card's place in the offer, not as its id: with cards {12, 7, 30},
  // taking 7 notes index 1.
  RunRecorder::Note(MoveOf(SimMove::Kind::TakeCard, IndexOf(cardIds, face->CardId)));
  RoleExUtils::AddCardToPool(CardData::CreateById(face->CardId), true);
  if (cardglist) {  // one card per layer: the others grey out
    // Closing the list to touch is what keeps a second card from being taken, as clickItem itself
    // does not check for one.
    cardglist->SetTouchable(false);
    cardglist->SetGrayed(true);
  }
  face->TweenFade(0, kTakenFade);
  // With a card taken the offer must not be drawn again, so the ad button goes too.
  if (adcardbtn) adcardbtn->SetVisible(false);
  Taken(cardlabel, cardtaken, true);
}

void LayerEndPanel::clickTreaItem(ui::GObject* item) {
  auto* t = dynamic_cast<TreasureItem*>(item);
  if (!t) return;
  RunRecorder::Note(MoveOf(SimMove::Kind::TakeTreasure, IndexOf(treaIds, t->TreasureId)));
  RoleExUtils::AddTreasure(TreasureData::CreateById(t->TreasureId));
  if (treaglist) treaglist->SetTouchable(false);
  t->TweenFade(0, kTakenFade);
  // Tells the gate in clickNext that no treasure is being left behind by oversight.
  treasureTaken = true;
  Taken(trealabel, treataken, true);
}

void LayerEndPanel::clickNext() {
  // Noted before the gate is asked, so a press that the gate turns back is in the record as well.
  RunRecorder::Note(MoveOf(SimMove::Kind::Next));
  if (!nextGate.Press(!treaIds.empty(), treasureTaken)) return;
  auto keep = Self();  // going on disposes this panel
  RunFlow::NextLayer();
}

void LayerEndPanel::clickAdCardBtn() { AdMgr::Inst().ShowRewardAd(AdConst::RefreshLayerCards); }

void LayerEndPanel::AdRefreshCards() {
  cardIds.clear();
  // Each draw is handed the ids drawn so far: the first sees an empty list, the third sees two.
  // That is why the old offer is cleared first.
  for (int i = 0; i < kCardOffer; ++i) cardIds.push_back(RoleExUtils::RandomCardByLevel(-1, &cardIds));
  renderCards();
  if (adcardbtn) {
    // One refresh per panel: the button stays visible but grey, and takes no more clicks.
    adcardbtn->SetGrayed(true);
    adcardbtn->SetTouchable(false);
  }
}

}  // namespace pelto
