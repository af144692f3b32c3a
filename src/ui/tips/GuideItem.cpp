#include "ui/tips/GuideItem.h"

#include <algorithm>
#include <vector>

#include "config/LangTemp.h"
#include "platform/Log.h"
#include "platform/ui/Controller.h"
#include "platform/ui/DragDropManager.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIPackage.h"
#include "profile/PlayerUtil.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
// Where the hint goes from the point it shows, by pointer direction.
constexpr float kOffsets[4][2] = {{-250, -300}, {-250, 125}, {115, -93}, {-600, -93}};
}  // namespace

const ComponentBinding& GuideItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Guide",
                   "GuideItem",
                   {B::Child("desc", &GuideItem::desctext), B::Ctrl("c1", &GuideItem::rotcon),
                    B::Child("arrow", &GuideItem::arrowimg), B::Trans("t0", &GuideItem::t0)}};
  return b;
}

void GuideItem::OnConstruct() {
  Binding().Apply(*this, *this);
  onClick.Add([this] { clickSelf(); });
  onDrop.Add([this](ui::EventContext& ctx) { dropThrough(ctx); });
}

// A card dropped on the hint was meant for what lies under it: the hint
// closes and the drop goes on there (a cell plays the card, else the hand
// takes it back).
void GuideItem::dropThrough(ui::EventContext& ctx) {
  auto keep = Self();
  clickSelf();
  ui::DragDropManager::DeliverDrop(ctx.pos, ctx.data, ctx.touchId);
}

ui::Vec2 GuideItem::PlaceFor(int rot, float x, float y) {
  if (rot < 0 || rot > 3) return {x, y};
  return {x + kOffsets[rot][0], y + kOffsets[rot][1]};
}

GuideItem* GuideItem::Create(int id, int rot, float pos_x, float pos_y) {
  auto obj = ui::UIPackage::CreateObject("Guide", "GuideItem");
  auto* item = dynamic_cast<GuideItem*>(obj.get());
  if (!item) {
    platform::Log::Error("guide " + std::to_string(id) + " not shown (no GuideItem component)");
    return nullptr;
  }
  ui::GRoot::Inst().AddChild(obj);
  item->SetData(id, rot, pos_x, pos_y);
  return item;
}

void GuideItem::Offer(int id, int rot, const ui::GObject& anchor, float dx, float dy) {
  if (!PlayerUtil::CheckGuide(id)) return;
  ui::Vec2 p = anchor.GlobalPosition();
  Create(id, rot, p.x + dx, p.y + dy);
}

void GuideItem::SetData(int id, int rot, float pos_x, float pos_y) {
  id_ = id;
  rot_ = rot;
  aim_ = {pos_x, pos_y};
  if (rotcon && rot >= 0 && rot < rotcon->PageCount()) rotcon->SetSelectedIndex(rot);
  ui::Vec2 p = PlaceFor(rot, pos_x, pos_y);
  SetXY(p.x, p.y);
  keepOnScreen();
  if (desctext) desctext->SetText(LangTemp::Get(id + TextBase));
  if (t0) t0->Play();
  PlayerUtil::RemoveGuide(id);
}

// A hint near the screen's edge moves inside it; its pointer moves back by
// as much, so it still points at its control.
void GuideItem::keepOnScreen() {
  ui::GRoot& root = ui::GRoot::Inst();
  float x = std::clamp(X(), 0.f, std::max(0.f, root.Width() - Width()));
  float y = std::clamp(Y(), 0.f, std::max(0.f, root.Height() - Height()));
  if (arrowimg) arrowimg->SetXY(arrowimg->X() + X() - x, arrowimg->Y() + Y() - y);
  SetXY(x, y);
}

std::vector<std::shared_ptr<ui::GObject>> GuideItem::Shown() {
  ui::GRoot& root = ui::GRoot::Inst();
  std::vector<std::shared_ptr<ui::GObject>> guides;
  for (int i = 0; i < root.NumChildren(); ++i)
    if (dynamic_cast<GuideItem*>(root.GetChildAt(i))) guides.push_back(root.GetChildAt(i)->Self());
  return guides;
}

void GuideItem::BringAllToFront() {
  for (auto& g : Shown()) ui::GRoot::Inst().AddChild(g);
}

void GuideItem::CloseAll() {
  for (auto& g : Shown()) static_cast<GuideItem*>(g.get())->clickSelf();
}

void GuideItem::RebuildAll() {
  ui::GRoot& root = ui::GRoot::Inst();
  for (auto& g : Shown()) {
    auto* old = static_cast<GuideItem*>(g.get());
    const int at = root.GetChildIndex(old);  // a popup opened since stays above it
    GuideItem* fresh = Create(old->id_, old->rot_, old->aim_.x, old->aim_.y);
    old->clickSelf();
    if (fresh) root.SetChildIndex(fresh, at);
  }
}

void GuideItem::clickSelf() {
  RemoveFromParent();
  Dispose();
}

}  // namespace pelto
