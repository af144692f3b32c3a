/*
 * Drives the pile counters and the end-of-round button. A counter only shows the number it is
 * given, and on a tap it reads the run's pile afresh and opens it as a list. The round button
 * keeps its cost and its on state itself, and its press watch opens the cost tip.
 */
#include "ui/battle/CardNum.h"

#include "abilities/AbilityLinks.h"
#include "app/AppMain.h"
#include "config/LangTemp.h"
#include "items/RoleExData.h"
#include "platform/ui/Controller.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"
#include "ui/tips/InfoTips.h"
#include "units/RoleData.h"

namespace pelto {

const ComponentBinding& CardNum::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle", "CardNum", {B::Ctrl("c1", &CardNum::c1), B::Child("num", &CardNum::num)}};
  return b;
}

void CardNum::OnConstruct() {
  Binding().Apply(*this, *this);
  onClick.Add([this] {
    RoleExData* run = AbilityLinks::Run();
    // Outside a run there are no piles to list, so the tap does nothing.
    if (!run) return;
    auto& ex = *run;
    // The card-show screen in view mode: a title and the pile, nothing to pick.
    CardChoice pile{"", btnType == 0 ? ex.UnUseCardList : ex.UsedCardList, nullptr, 0,
                    LangTemp::Get(btnType == 0 ? 17 : 18)};
    if (auto* views = AppMain::Inst().ViewMgr()) views->Show(screen::CardShow{pile});
  });
}

void CardNum::SetType(int type) {
  btnType = type;
  if (c1) c1->SetSelectedIndex(type);
}

void CardNum::SetCount(int n) {
  if (num) num->SetText(std::to_string(n));
}

const ComponentBinding& RoundBtn::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle", "RoundBtn", {B::Child("hp", &RoundBtn::hp)}};
  return b;
}

void RoundBtn::OnConstruct() {
  Binding().Apply(*this, *this);
  press.Attach(*this, [this] { ShowCostTip(); });
}

void RoundBtn::Dispose() {
  // The watch's callback captures this button, so it must not go on running after disposal.
  press.Stop();
  GButton::Dispose();
}

void RoundBtn::SetEnabled(bool v) {
  // The base SetEnabled is not called, so the state is kept here for IsOn and the button is only
  // greyed.
  on_ = v;
  SetGrayed(!v);
}

void RoundBtn::ShowCostTip() {
  ViewManager* views = AppMain::Inst().ViewMgr();
  // The tip appears only if the view manager and the RoundTip view both exist.
  if (RoundTip* tip = views ? views->GetView<RoundTip>(ViewName::RoundTip) : nullptr) tip->ShowByCost(fireNum_);
}

void RoundBtn::SetFireNum(int v) {
  fireNum_ = v;
  if (hp) hp->SetText(std::to_string(v));
}

}  // namespace pelto
