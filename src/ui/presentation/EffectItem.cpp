/*
 * Plays a picture or a line of text as a child of a view and detaches itself afterwards. Play and
 * PlayText call Attach, set up the loader or the text while hiding the other, and end in Start;
 * onComplete clears the use flag and the owner. The owner is held weakly, so a running effect does
 * not keep its view alive.
 */
#include "ui/presentation/EffectItem.h"

#include "platform/ui/Transition.h"
#include "ui/presentation/ScreenFit.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
constexpr float kPictureSize = 170;
constexpr float kPictureInset = 5;
const char* const kPictureFolder = "Image/EftImg/";
}  // namespace

const ComponentBinding& EffectItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "EffectItem",
                   {B::Child("loader", &EffectItem::effectloader), B::Child("text", &EffectItem::text)}};
  return b;
}

void EffectItem::OnConstruct() {
  Binding().Apply(*this, *this);
  PrepareItem();
}

// Null once the effect has ended or the owner no longer exists.
ui::GComponent* EffectItem::Owner() const { return dynamic_cast<ui::GComponent*>(curOw.lock().get()); }

void EffectItem::Play(ui::GComponent& ow, const std::string& eftvar, const std::string& transname, bool custom) {
  Attach(ow, ow.Width() * 0.5f, ow.Height() * 0.5f);
  if (text) text->SetVisible(false);
  // With custom set, "hit" becomes "Image/EftImg/hit"; otherwise eftvar is already the full url.
  url = custom ? kPictureFolder + eftvar : eftvar;
  if (effectloader) {
    effectloader->SetVisible(true);
    // A reused item may still carry what its last transition left behind, so alpha, place,
    // rotation and size are reset before the next one starts.
    effectloader->SetAlpha(1);
    effectloader->SetXY(kPictureInset, kPictureInset);
    effectloader->SetRotation(0);
    effectloader->SetSize(kPictureSize, kPictureSize);
    effectloader->SetUrl(url);
  }
  Start(transname);
}

void EffectItem::PlayText(ui::GComponent& ow, float x, float y, const std::string& t) {
  Attach(ow, x, y);
  url.clear();
  if (effectloader) effectloader->SetVisible(false);
  if (text) {
    text->SetVisible(true);
    text->SetText(t);
    KeepOnScreen(*this, *text);
  }
  Start("playtext");
}

void EffectItem::MoveTo(ui::GComponent& layer) {
  ui::GComponent* from = Owner();
  if (!from || from == &layer) return;
  // Must be worked out before the item changes parent, because XY is still relative to the old
  // owner here.
  ui::Vec2 at = layer.GlobalToLocal(from->LocalToGlobal(XY()));
  auto keep = Self();
  from->RemoveChild(this);
  layer.AddChild(keep);
  SetXY(at.x, at.y);
  curOw = layer.Self();
}

void EffectItem::Attach(ui::GComponent& ow, float x, float y) {
  // Holds a reference while the item changes parent, so leaving the old one cannot destroy it.
  auto keep = Self();
  if (Parent() != &ow) {
    RemoveFromParent();
    ow.AddChild(keep);
  }
  curOw = ow.Self();
  SetXY(x, y);
}

void EffectItem::Start(const std::string& name) {
  transName = name;
  ui::Transition* t = GetTransition(name);
  // Without such a transition the effect completes at once; otherwise the item would stay attached
  // and in use for good.
  if (!t) return onComplete();
  t->Play([this] { onComplete(); });
}

void EffectItem::onComplete() {
  SetUseFlag(false);
  RemoveFromParent();
  curOw.reset();
}

}  // namespace pelto
