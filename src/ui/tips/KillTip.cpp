/*
 * Shows the run's next kill skill and lets the player strike it or ask for another through a
 * rewarded ad. OnInit wires the buttons once; OnShown reads the current run on each showing and
 * sets the texts and which buttons are enabled. Both button handlers close the panel first and
 * then act through AbilityLinks or AdMgr, without using the panel's own fields.
 */
#include "ui/tips/KillTip.h"

#include "abilities/AbilityLinks.h"
#include "abilities/KillSkillData.h"
#include "config/ConfigManager.h"
#include "config/LangTemp.h"
#include "config/TipWords.h"
#include "items/RoleExData.h"
#include "services/AdConst.h"
#include "services/AdMgr.h"
#include "ui/battle/KillSkillCom.h"
#include "ui/screens/ViewName.h"

namespace pelto {
namespace {
// The order matters: an active kill skill is reported whatever the gauge holds. Otherwise a Soul
// of 30 with a SoulMax of 100 gives the "not full" text with 30 and 100, and 100 of 100 gives the
// "full" one.
std::string StatusOf(const RoleExData& run) {
  if (run.KillSkill) return LangTemp::Get(TipWords::KillActive);
  if (run.Soul() < run.SoulMax())
    return LangTemp::FormatNumbered(TipWords::SoulNotFull, {std::to_string(run.Soul()), std::to_string(run.SoulMax())});
  return LangTemp::Get(TipWords::SoulFull);
}
}  // namespace

const ComponentBinding& KillTip::Binding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "KillTip",
                   {Mask<KillTip>(), B::Child("killitem", &KillTip::kitem), B::Child("desc", &KillTip::desctext),
                    B::Child("name", &KillTip::nametext), B::Child("status", &KillTip::status),
                    B::Child("okbtn", &KillTip::okbtn), B::Child("adrefresh", &KillTip::adrefresh)}};
  return b;
}

KillTip::KillTip() { Open(ViewName::KillTip, Binding(), Closing::MaskOnly); }

void KillTip::OnInit() {
  TipPanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (okbtn) okbtn->onClick.Add([this] { clickStrike(); });
  if (adrefresh) adrefresh->onClick.Add([this] { clickAdRefresh(); });
}

void KillTip::OnShown() {
  TipPanel::OnShown();
  RoleExData* run = AbilityLinks::Run();
  if (!run) return;
  int id = run->NextKillId();
  if (kitem) kitem->ShowByIcon(id);
  const KillSkillTemp* t = ConfigManager::Registered().KillSkillConfig.Get(id);
  if (nametext) nametext->SetText(t ? t->name : "");
  if (desctext) desctext->SetText(KillSkillData::Desc(id));
  if (status) status->SetText(StatusOf(*run));
  if (okbtn) okbtn->SetEnabled(run->CanStrikeKillSkill());
  // No new skill can be drawn while one is active.
  if (adrefresh) adrefresh->SetEnabled(!run->KillSkill);
}

// The button was enabled from the state at showing time, so the run is fetched and
// CanStrikeKillSkill asked again at the press.
void KillTip::clickStrike() {
  Dispose();
  RoleExData* run = AbilityLinks::Run();
  if (run && run->CanStrikeKillSkill()) run->StrikeKillSkill();
}

// The reward draws another kill skill when the ad answers.
void KillTip::clickAdRefresh() {
  Dispose();
  AdMgr::Inst().ShowRewardAd(AdConst::RefreshKillSkill);
}

}  // namespace pelto
