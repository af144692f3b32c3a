/*
 * Offers the choice between giving up the run and coming back after a rewarded ad. Declining goes
 * to RunFlow, accepting to AdMgr; the panel itself only reads the remaining count when it is
 * shown.
 */
#include "ui/screens/RebornPanel.h"

#include "battle/RunFlow.h"
#include "config/LangTemp.h"
#include "config/Words.h"
#include "items/RoleExData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "services/AdConst.h"
#include "services/AdMgr.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewName.h"
#include "units/RoleData.h"

namespace pelto {

const ComponentBinding& RebornPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"LayerEnd",
                   "RebornPanel",
                   {B::Child("dead", &RebornPanel::deadbtn), B::Child("born", &RebornPanel::bornbtn),
                    B::Child("count", &RebornPanel::counttext)}};
  return b;
}

RebornPanel::RebornPanel() {
  panelName = ViewName::Reborn;
  pkgName = Binding().Package();
  objName = Binding().Component();
  ShowType = ShowPage;
  CreateUI();
}

void RebornPanel::OnInit() {
  BasePanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (deadbtn) deadbtn->onClick.Add([this] { clickDead(); });
  if (bornbtn) bornbtn->onClick.Add([this] { clickBorn(); });
}

void RebornPanel::OnShown() {
  BasePanel::OnShown();
  // The conditional yields a temporary, which the const reference keeps alive to the end of the
  // method.
  const auto& role = GameData::Player() ? GameData::Player()->Role : nullptr;
  int left = role && role->Exdata ? role->Exdata->RebornCount : 0;
  if (counttext) counttext->SetText(LangTemp::Format(Words::RebirthsLeft, left));
}

void RebornPanel::clickDead() {
  // Holds the panel while its own handler runs, in case the call lets go of the last other
  // reference.
  auto keep = Self();
  RunFlow::DeclineReborn();
}

void RebornPanel::clickBorn() {
  auto keep = Self();
  // Hidden before the ad is asked for, so that an offer shown again is not hidden by this call.
  Hide();
  // The ad's reward revives the role; an ad closed without it brings this
  // offer back (RunFlow).
  AdMgr::Inst().ShowRewardAd(AdConst::Reborn);
}

}  // namespace pelto
