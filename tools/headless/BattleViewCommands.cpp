// What the battle screen shows, for checking it against the model: the
// state line's "view" member, `drag HAND CELL|out` (a card dragged through
// the real touch input; "out" drops it outside every cell) and `longpress
// CELL` on the cell views.
#include "Driver.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/MapConst.h"
#include "items/ElementData.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/InputSim.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattleDownFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleUpFrame.h"
#include "ui/battle/CardCom.h"
#include "ui/battle/CardItem.h"
#include "ui/battle/ElementGrid.h"
#include "ui/battle/MapGrid.h"
#include "ui/battle/MonsterGrid.h"
#include "units/MonsterData.h"

namespace pelto::headless {
namespace {

BattlePanel& Panel(const char* cmd) {
  BattlePanel* panel = BattlePanel::Current();
  if (!panel || !panel->CenterFrame || !panel->DownFrame) throw CommandError(std::string(cmd) + ": no battle screen");
  return *panel;
}

int Cell(const Args& a, size_t i) { return Driver::IntIn(a, i, "cell", 0, MapConst::GridCount - 1); }

ui::Vec2 CentreOf(const ui::GObject& o) { return o.LocalToGlobal({o.Width() * 0.5f, o.Height() * 0.5f}); }

void Drag(Driver&, const Args& a) {
  BattlePanel& panel = Panel("drag");
  int index = Driver::Int(a, 1, "hand index");
  // "out" drops the card on the top frame, outside every cell.
  bool outside = a.size() > 2 && a[2] == "out";
  int cell = outside ? -1 : Cell(a, 2);
  const auto& cards = panel.DownFrame->Hand()->Cards();
  if (index < 0 || index >= static_cast<int>(cards.size()))
    throw CommandError("drag: no hand card view " + a[1] + " (the hand shows " + std::to_string(cards.size()) + ")");
  ui::GObject* target = outside ? static_cast<ui::GObject*>(panel.UpFrame) : panel.CenterFrame->GetGridByIndex(cell);
  if (!target) throw CommandError("drag: no target view " + a[2]);
  // Press on the visible middle of the card, move in steps, release over the cell.
  CardItem* card = cards[index];
  ui::Vec2 from = card->LocalToGlobal({card->Width() * 0.5f, card->Height() * 0.3f});
  ui::Vec2 to = CentreOf(*target);
  ui::InputSim::Drag(from, to, 4);
}

void LongPress(Driver&, const Args& a) {
  int cell = Cell(a, 1);
  BattlePanel* panel = BattlePanel::Current();
  if (!panel || !panel->CenterFrame) return;  // no grid views: a long press shows nothing
  if (MapGrid* grid = panel->CenterFrame->GetGridByIndex(cell)) grid->LongPress();
}

void Fill(Json& j) {
  BattlePanel* panel = BattlePanel::Current();
  if (!panel || !panel->CenterFrame || !panel->DownFrame) {
    j["view"] = nullptr;
    return;
  }
  Json view = Json::object();
  Json hand = Json::array();
  int shownCards = 0;
  for (CardItem* c : panel->DownFrame->Hand()->Cards()) {
    hand.push_back(c->CardId);
    shownCards += c->Visible() ? 1 : 0;
  }
  view["hand"] = hand;
  view["shownCards"] = shownCards;  // a card held by a drag is hidden until it lands
  Json closed = Json::array();
  for (int i = 0; i < MapConst::GridCount; ++i)
    if (MapGrid* g = panel->CenterFrame->GetGridByIndex(i); g && g->GetController("c1")->SelectedIndex() == 1)
      closed.push_back(i);
  view["closed"] = closed;
  Json mons = Json::array();
  for (MonsterGrid* m : panel->CenterFrame->MonsterViews()) {
    auto* act = m->GetChild<ui::GTextField>("act");
    mons.push_back(Json{{"uid", m->MonData ? m->MonData->Uid : ""},
                        {"visible", m->Visible()},
                        {"act", act ? act->Text() : ""},
                        {"ready", m->GetController("c1")->SelectedIndex() == 1}});
  }
  view["monsters"] = mons;
  Json eles = Json::array();
  for (ElementGrid* e : panel->CenterFrame->ElementViews())
    eles.push_back(Json{{"uid", e->EleData ? e->EleData->Uid : ""}, {"grayed", e->Grayed()}});
  view["elements"] = eles;
  view["marked"] = panel->CenterFrame->MarkedCells();
  j["view"] = view;
}

Registrar reg([](Registry& r) {
  r.AddCommand("drag", {Drag, true});
  r.AddCommand("longpress", {LongPress, true});
  r.AddState(300, Fill);
});

}  // namespace
}  // namespace pelto::headless
