/*
 * Floats a signed number with an attribute's name. Both entry points set the mode flag and the
 * position, fill the texts through setText and end in Play; SetData leaves the item under its
 * present parent, while SetRoleData attaches it to the owner.
 */
#include "ui/presentation/AttrChangeHud.h"

#include "config/LangTemp.h"
#include "platform/ui/Transition.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
constexpr int kAttrNameWords = 2000;  // word id of an attribute's name: key + this
}

const ComponentBinding& AttrChangeHud::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "AttrChangeHud",
                   {B::Child("attr", &AttrChangeHud::attrText), B::Child("num", &AttrChangeHud::numText),
                    B::Trans("up", &AttrChangeHud::upTrans), B::Trans("down", &AttrChangeHud::downTrans)}};
  return b;
}

void AttrChangeHud::OnConstruct() {
  Binding().Apply(*this, *this);
  PrepareItem();
}

std::string AttrChangeHud::Shown() const {
  return (numText ? numText->Text() : std::string()) + " " + (attrText ? attrText->Text() : std::string());
}

void AttrChangeHud::SetData(int key, int value, const ui::GObject& owner) {
  onesHud = false;
  // Takes over the owner's own coordinates, so the item's parent must share its origin with the
  // owner's parent.
  SetXY(owner.X(), owner.Y());
  setText(key, value);
  Play(upTrans);
}

void AttrChangeHud::SetRoleData(int key, int value, ui::GComponent& owner) {
  onesHud = true;
  SetVisible(true);
  owner.AddChild(Self());
  // As a child the item is placed in the owner's local space: for a 200 by 100 owner this is (100,
  // 50).
  SetXY(owner.Width() * 0.5f, owner.Height() * 0.5f);
  setText(key, value);
  Play(value < 0 ? downTrans : upTrans);
}

void AttrChangeHud::setText(int key, int value) {
  // Key 3 looks up word 2003.
  if (attrText) attrText->SetText(LangTemp::Get(key + kAttrNameWords));
  if (numText) numText->SetText(HudTextItem::SignedNum(value));
}

void AttrChangeHud::Play(ui::Transition* t) {
  played = t ? t->name : std::string();
  PlayThenFree(t);
}

}  // namespace pelto
