/*
 * Builds a signed amount with an icon, lifts it on the UI root and removes it when the tween
 * completes. Create finds the cell's view on the current battle panel and converts its origin to
 * root coordinates for CreateAt, which does the rest. Both return null when the view or the
 * component cannot be had.
 */
#include "ui/presentation/MoneyEft.h"

#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/presentation/TweenUtil.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
constexpr int kOnTop = 100000;
}

const ComponentBinding& MoneyEft::Binding() {
  using B = ComponentBinding;
  static const B b{"Base", "MoneyEft", {B::Child("num", &MoneyEft::numtext), B::Child("icon", &MoneyEft::iconloader)}};
  return b;
}

void MoneyEft::OnConstruct() {
  Binding().Apply(*this, *this);
  SetTouchable(false);
}

std::shared_ptr<MoneyEft> MoneyEft::Create(int index, int type, int num) {
  BattlePanel* panel = BattlePanel::Current();
  ui::GComponent* view = panel && panel->CenterFrame ? panel->CenterFrame->GetUnitUIByIndex(index) : nullptr;
  if (!view) return nullptr;
  return CreateAt(view->LocalToGlobal({0, 0}), type, num);
}

std::shared_ptr<MoneyEft> MoneyEft::CreateAt(ui::Vec2 p, int type, int num) {
  auto fx = std::dynamic_pointer_cast<MoneyEft>(ui::UIPackage::CreateObject("Base", "MoneyEft"));
  if (!fx) return nullptr;
  if (fx->iconloader) fx->iconloader->SetUrl("Image/Money/money_" + std::to_string(type));
  if (fx->numtext) fx->numtext->SetText(HudTextItem::SignedNum(num));
  fx->SetSortingOrder(kOnTop);
  ui::GRoot::Inst().AddChild(fx);
  // A weak pointer, so the callback does not keep the label alive; lock then holds it through its
  // own removal and disposal.
  std::weak_ptr<ui::GObject> weak = fx;
  // From p.y = 300 the label rises to 230 in one second, with x unchanged.
  TweenUtil::LineTween(fx.get(), p.x, p.y, p.x, p.y - RiseBy, RiseTime)
      ->SetEase(ui::EaseType::BackOut)
      .OnComplete([weak] {
        if (auto o = weak.lock()) {
          o->RemoveFromParent();
          o->Dispose();
        }
      });
  return fx;
}

}  // namespace pelto
