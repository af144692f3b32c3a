/*
 * Builds short-lived pictures and texts on the root and animates them. Each effect is created,
 * handed to Place, which positions it and schedules its removal, and then given tweens as long as
 * its life. An owner is only read for its global centre, so no effect keeps a link to it after the
 * call.
 */
#include "ui/presentation/BattleEffects.h"

#include <memory>

#include "config/LangTemp.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Timers.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UIObjectFactory.h"
#include "units/Damage.h"

namespace pelto {
namespace {
constexpr int kEffectOrder = 100000;

// The middle is taken in the view's local space and then converted, so the position and scale of
// its parents are included.
ui::Vec2 CentreOf(const ui::GObject& o) { return o.LocalToGlobal({o.Width() * 0.5f, o.Height() * 0.5f}); }

// Puts an effect on the root and removes it `life` seconds later.
void Place(const std::shared_ptr<ui::GObject>& fx, ui::Vec2 at, float life) {
  // The pivot also serves as the anchor, so the point later given to SetXY is the effect's centre.
  fx->SetPivot(0.5f, 0.5f, true);
  fx->SetTouchable(false);
  fx->SetSortingOrder(kEffectOrder);
  ui::GRoot::Inst().AddChild(fx);
  fx->SetXY(at.x, at.y);
  // The timer holds only a weak reference: the root's child list keeps the effect alive, and if it
  // is gone early the callback does nothing.
  std::weak_ptr<ui::GObject> weak = fx;
  ui::Timers::Inst().Add(life, 1, [weak] {
    if (auto o = weak.lock()) {
      o->RemoveFromParent();
      o->Dispose();
    }
  });
}

std::shared_ptr<ui::GTextField> Text(const std::string& text, int size) {
  auto t = std::make_shared<ui::GTextField>();
  // The box is 16 units taller than the font: size 64 gives 420 by 80.
  t->SetSize(420, size + 16);
  t->SetFontSize(size);
  t->SetAlign(ui::AlignType::Center);
  t->SetVertAlign(ui::VertAlignType::Middle);
  t->SetBold(true);
  t->SetStroke(3, ui::Color{20, 12, 16, 255});
  t->SetText(text);
  return t;
}

void Rise(const std::shared_ptr<ui::GObject>& fx, ui::Vec2 at) {
  Place(fx, at, BattleEffects::FloatTime);
  // Climbs 110 units, for example from y 500 to 390. The move is fastest at the start and the fade
  // at the end, so the text stays readable for most of its way.
  fx->TweenMove({at.x, at.y - 110}, BattleEffects::FloatTime)->SetEase(ui::EaseType::QuadOut);
  fx->TweenFade(0, BattleEffects::FloatTime)->SetEase(ui::EaseType::QuadIn);
}
}  // namespace

void BattleEffects::Flash(const ui::GObject& owner, const std::string& url) {
  auto img = ui::UIObjectFactory::NewLoader();
  img->SetSize(170, 170);
  img->SetFill(ui::LoaderFill::Scale);
  img->SetUrl(url);
  Place(img, CentreOf(owner), FlashTime);
  // Grows from 102 to 204 units across; BackOut swings past the final scale before settling on it.
  img->SetScale(0.6f, 0.6f);
  img->TweenScale({1.2f, 1.2f}, FlashTime)->SetEase(ui::EaseType::BackOut);
  img->TweenFade(0, FlashTime)->SetEase(ui::EaseType::QuadIn);
}

void BattleEffects::PlayHit(const ui::GObject& owner) { Flash(owner, "Image/EftImg/hit"); }
void BattleEffects::PlayDefend(const ui::GObject& owner) { Flash(owner, "Image/EftImg/defend"); }
void BattleEffects::PlayRecv(const ui::GObject& owner) { Flash(owner, "Image/EftImg/recv"); }
void BattleEffects::PlayDefendClear(const ui::GObject& owner) { Flash(owner, "Image/EftImg/defclear"); }
void BattleEffects::PlayDead(const ui::GObject& owner) { Flash(owner, "Image/EftImg/dead"); }
void BattleEffects::PlayEquip(const ui::GObject& owner, const std::string& url) { Flash(owner, url); }

void BattleEffects::FloatDamage(const ui::GObject& owner, const Damage& dmg) {
  // to_string already writes the minus, so only a gain needs a sign: 5 becomes +5 and -5 stays -5.
  // Zero takes the loss colour without a sign.
  bool gain = dmg.Num > 0;
  std::string text = (gain ? "[color=#6cf08a]+" : "[color=#ff5a4a]") + std::to_string(dmg.Num) + "[/color]";
  Rise(Text(text, 64), CentreOf(owner));
}

void BattleEffects::AttrChange(const ui::GObject& owner, int key, int value) {
  // Uses the same word ids as AttrChangeHud, 2000 plus the key.
  std::string name = LangTemp::Get(key + 2000);
  std::string sign = value > 0 ? "+" : "";
  std::string colour = value > 0 ? "#9fe3ff" : "#ffb36b";
  Rise(Text("[color=" + colour + "]" + sign + std::to_string(value) + " " + name + "[/color]", 44), CentreOf(owner));
}

void BattleEffects::FloatText(ui::Vec2 global, const std::string& text, const std::string& colour) {
  // The colour is pasted into the tag as it stands, so pass it in the form used above, such as
  // #ff5a4a.
  Rise(Text("[color=" + colour + "]" + text + "[/color]", 48), global);
}

void BattleEffects::Fly(int kind, ui::Vec2 from, ui::Vec2 to) {
  auto img = ui::UIObjectFactory::NewLoader();
  img->SetSize(72, 72);
  img->SetFill(ui::LoaderFill::Scale);
  // Any kind other than 0 gets the soul picture.
  img->SetUrl(kind == 0 ? "Image/Money/money_0" : "Image/UI/icon_soul");
  Place(img, from, FlyTime);
  // One Bezier arc: up and across, then down onto the counter.
  ui::CubicBezier arc{from, {from.x, from.y - 260}, {to.x, to.y - 200}, to};
  // The path shapes the flight: from (100, 600) to (500, 300) the control points are (100, 340)
  // and (500, 100). QuadIn makes it speed up towards the counter.
  img->TweenMove(to, FlyTime)->SetPath(arc).SetEase(ui::EaseType::QuadIn);
}

}  // namespace pelto
