#include "ui/presentation/MoveEffect.h"

#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "ui/presentation/TweenUtil.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
constexpr int kOnTop = 100000;
constexpr int kSoul = 1;
}  // namespace

const ComponentBinding& MoveEffect::Binding() {
  using B = ComponentBinding;
  static const B b{"Base", "MoveEffect", {B::Child("loader", &MoveEffect::itemloader)}};
  return b;
}

void MoveEffect::OnConstruct() {
  Binding().Apply(*this, *this);
  SetPivot(0.5f, 0.5f);  // shrinks about its middle; the position is its top-left
  SetTouchable(false);
}

const std::string& MoveEffect::IconOf(int type) {
  // The run's gold coin and the soul orb of the shared package.
  static const std::string icons[2] = {"ui://Base/icon_gold", "ui://Base/icon-soul"};
  return icons[type == kSoul ? 1 : 0];
}

ui::Vec2 MoveEffect::Corner(int type, ui::Vec2 s, ui::Vec2 e) {
  return type == kSoul ? ui::Vec2{e.x, s.y} : ui::Vec2{s.x, e.y};
}

std::shared_ptr<MoveEffect> MoveEffect::Create_2(float sx, float sy, int type, const ui::GObject& target) {
  auto fx = std::dynamic_pointer_cast<MoveEffect>(ui::UIPackage::CreateObject("Base", "MoveEffect"));
  if (!fx) return nullptr;
  fx->Fly({sx, sy}, target.LocalToGlobal({0, 0}), type);
  return fx;
}

std::shared_ptr<MoveEffect> MoveEffect::Create(const ui::GObject& source, int type, const ui::GObject& target) {
  ui::Vec2 s = source.LocalToGlobal({0, 0});
  return Create_2(s.x, s.y, type, target);
}

void MoveEffect::Fly(ui::Vec2 s, ui::Vec2 e, int type) {
  iconUrl = IconOf(type);
  if (itemloader) itemloader->SetUrl(iconUrl);
  SetXY(s.x, s.y);
  SetSortingOrder(kOnTop);
  ui::GRoot::Inst().AddChild(Self());
  // Scale and fade first: on the last frame they reach their ends before the
  // flight's completion takes the icon away.
  TweenScale({EndLook, EndLook}, FlyTime);
  TweenFade(EndLook, FlyTime);
  ui::Vec2 c = Corner(type, s, e);
  std::weak_ptr<ui::GObject> weak = Self();
  auto gone = [weak] {
    if (auto o = weak.lock()) {
      o->RemoveFromParent();
      o->Dispose();
    }
  };
  TweenUtil::BezierTween(this, gone, s.x, s.y, e.x, e.y, c.x, c.y, c.x, c.y, FlyTime)->SetEase(ui::EaseType::BackOut);
}

}  // namespace pelto
