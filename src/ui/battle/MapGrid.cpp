/*
 * Handles input on one map cell and shows whether it is open. Taps go to BattleMgr and dropped
 * cards to CardFuns, both with the cell's index, while a long press opens a tip about what stands
 * there. SetData must give the cell its index first, as all three rely on it.
 */
#include "ui/battle/MapGrid.h"

#include "abilities/AbilityLinks.h"
#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "config/LangTemp.h"
#include "config/TipWords.h"
#include "items/CardFuns.h"
#include "items/ElementData.h"
#include "platform/ui/Controller.h"
#include "ui/battle/BattlePanel.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/ViewManager.h"
#include "units/MonsterData.h"

namespace pelto {

const ComponentBinding& MapGrid::Binding() {
  using B = ComponentBinding;
  static const B b{"MapGrid", "MapGridItem", {B::Ctrl("c1", &MapGrid::c1), B::Child("maploader", &MapGrid::maploader)}};
  return b;
}

void MapGrid::OnConstruct() {
  Binding().Apply(*this, *this);
  press.Attach(*this, [this] { LongPress(); });
  onClick.Add([this] { Click(); });
  onDrop.Add([this](ui::EventContext& ctx) { Drop(ctx); });
}

void MapGrid::Dispose() {
  // The watch's callback captures this cell, so it must end with it.
  press.Stop();
  GComponent::Dispose();
}

void MapGrid::SetData(int index) {
  gridIndex = index;
  // Reads the state once; later changes have to come through SetOpen.
  SetOpen(!AbilityLinks::IsClosed(index));
}

void MapGrid::SetOpen(bool open) {
  if (c1) c1->SetSelectedIndex(open ? 0 : 1);
  if (maploader) maploader->SetUrl(std::string("Image/Map/map") + (open ? "b" : "a"));
}

void MapGrid::LongPress() {
  auto bdata = AbilityLinks::Battle();
  ViewManager* views = AppMain::Inst().ViewMgr();
  if (!bdata || !views) return;
  if (bdata->IsClosed(gridIndex)) return TipDialog::CreateTipDialog(LangTemp::Get(TipWords::ClosedCell));
  // The first element found on the cell wins, and monsters are looked at only when there is none.
  for (auto& ele : bdata->EleList)
    if (ele->PosIndex == gridIndex) return views->Show(screen::EleTip{ele});
  for (auto& mon : bdata->MonList)
    if (mon->PosIndex == gridIndex) return views->Show(screen::MonTip{mon});
}

void MapGrid::Click() {
  // The release that ends a long press is not a tap.
  if (press.TakeLongPress()) return;
  if (BattleMgr::Exists()) BattleMgr::Inst().ClickGrid(gridIndex);
}

void MapGrid::Drop(ui::EventContext& ctx) {
  // Keeps the drop from also reaching handlers further up, since this cell settles it.
  ctx.StopPropagation();
  // A refused card goes back to the hand through the panel; an accepted one needs nothing more
  // here.
  if (CardFuns::ClickGrid(gridIndex)) return;
  if (BattlePanel* panel = BattlePanel::Current()) panel->DropCancle();
}

}  // namespace pelto
