/*
 * Turns a damage record or an action count into one floating number. Each of the three show
 * methods sets onesHud and the position, picks the colour and crit pages, writes the text, draws a
 * random end point and then hands "play" to PlayThenFree. That call comes last because it measures
 * the item against the screen, and the end of the play reads onesHud.
 */
#include "ui/presentation/HudTextItem.h"

#include "app/DecoRandom.h"
#include "config/LangTemp.h"
#include "config/Words.h"
#include "platform/ui/Controller.h"
#include "ui/screens/ComponentBinding.h"
#include "units/Damage.h"
#include "units/DmgConst.h"

namespace pelto {

const ComponentBinding& HudTextItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "HudText",
                   {B::Child("num", &HudTextItem::hudText), B::Ctrl("c1", &HudTextItem::colCon),
                    B::Ctrl("c2", &HudTextItem::critCon), B::Trans("play", &HudTextItem::playTrans)}};
  return b;
}

void HudTextItem::OnConstruct() {
  Binding().Apply(*this, *this);
  PrepareItem();
}

int HudTextItem::ColourPage() const { return colCon ? colCon->SelectedIndex() : -1; }
int HudTextItem::CritPage() const { return critCon ? critCon->SelectedIndex() : -1; }

void HudTextItem::SetData(const Damage& dmg, const ui::GObject& owner) {
  onesHud = false;
  SetXY(owner.X(), owner.Y());
  changeCol(dmg);
  setText(dmg);
  randomEndPos();
  PlayThenFree(playTrans);
}

void HudTextItem::SetRoleData(const Damage& dmg, ui::GComponent& owner) {
  onesHud = true;
  // PrepareItem left the item hidden and SetUseFlag(true) is not called on this path, so it is
  // shown here.
  SetVisible(true);
  // Parented before PlayThenFree, since KeepOnScreen does nothing to an object without a parent.
  owner.AddChild(Self());
  SetXY(owner.Width() * 0.5f, owner.Height() * 0.5f);
  changeCol(dmg);
  setText(dmg);
  randomEndPos();
  PlayThenFree(playTrans);
}

void HudTextItem::PlayMaxAct(int num, const ui::GObject& owner) {
  onesHud = false;
  SetXY(owner.X(), owner.Y());
  if (colCon) colCon->SetSelectedIndex(PageAct);
  if (critCon) critCon->SetSelectedIndex(0);
  if (hudText) hudText->SetText(SignedNum(num));
  randomEndPos();
  PlayThenFree(playTrans);
}

// 3 gives "+3", 0 gives "0" and -2 gives "-2", the minus coming from to_string.
std::string HudTextItem::SignedNum(int n) {
  std::string text = n > 0 ? "+" : "";
  text += std::to_string(n);
  return text;
}

void HudTextItem::changeCol(const Damage& dmg) {
  // Armour changes and any other type show in the physical colour.
  int page = dmg.Type >= DmgConst::Type_phy && dmg.Type <= DmgConst::Type_RecvHp ? dmg.Type : DmgConst::Type_phy;
  if (colCon) colCon->SetSelectedIndex(page);
  if (critCon) critCon->SetSelectedIndex(dmg.Effect == DmgConst::Effect_Crit ? 1 : 0);
}

// Runs after changeCol, because a miss replaces the damage-type colour with PageMiss and shows a
// word instead of Num.
void HudTextItem::setText(const Damage& dmg) {
  if (dmg.Effect == DmgConst::Effect_Miss) {
    if (hudText) hudText->SetText(LangTemp::Get(Words::Miss));
    if (colCon) colCon->SetSelectedIndex(PageMiss);
    return;
  }
  if (hudText) hudText->SetText(std::to_string(dmg.Num));
}

void HudTextItem::randomEndPos() {
  // A draw of 45 puts the end at (45, -60), so numbers shown together spread out sideways.
  if (playTrans) playTrans->SetValue("end", {static_cast<float>(DecoRandom::RandomMax(0, MaxDrift)), Rise});
}

}  // namespace pelto
