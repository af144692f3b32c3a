/*
 * Shows the soul gauge and the kill-skill button beside it. A soul event makes KillSkillCom read
 * the run's soul and maximum again, set the bar and pass both numbers to the button, which plays
 * its animation while the gauge is full. The button follows the run's next kill id by its own
 * event and also checks it whenever its count is refreshed. Init draws the first state, since
 * events report only later changes.
 */
#include "ui/battle/KillSkillCom.h"

#include "abilities/AbilityLinks.h"
#include "abilities/KillSkillData.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "items/RoleExData.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Transition.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewManager.h"
#include "ui/tips/GuideItem.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
constexpr int kUntilStopped = 2147483647;
constexpr int kGuideKill = 4;
}  // namespace

const ComponentBinding& KillItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "KillItem",
                   {B::Child("num", &KillItem::num), B::Ctrl("c1", &KillItem::c1), B::Trans("t0", &KillItem::t0)}};
  return b;
}

void KillItem::OnConstruct() {
  Binding().Apply(*this, *this);
  onClick.Add([] {
    if (auto* views = AppMain::Inst().ViewMgr()) views->Show(screen::KillTip{});
  });
  EventCenter::Inst().AddEventListener(EventNames::ChangeKillSkillId, GEventCallBack(this, &KillItem::OnKillId));
}

void KillItem::Dispose() {
  EventCenter::Inst().RemoveEventListener(EventNames::ChangeKillSkillId, GEventCallBack(this, &KillItem::OnKillId));
  GButton::Dispose();
}

void KillItem::SetCurId(int id) {
  curid = id;
  // Ids count from 1 and pages from 0, so id 3 selects page 2. For -1 or an id with no page the
  // picture stays, though curid has already changed.
  if (id != -1 && c1 && id - 1 >= 0 && id - 1 < c1->PageCount()) c1->SetSelectedIndex(id - 1);
}

void KillItem::SyncId() {
  RoleExData* run = AbilityLinks::Run();
  if (run && run->NextKillId() != curid) SetCurId(run->NextKillId());
}

void KillItem::OnKillId(const GEvent&) { SyncId(); }

void KillItem::ChangeTitle() {
  // Brings the icon up to date along with the count, whether or not an id event came.
  SyncId();
  if (!num) return;
  num->SetVisible(true);
  RoleExData* run = AbilityLinks::Run();
  // With no kill skill active the text is empty, not "0".
  num->SetText(run && run->KillSkill ? std::to_string(run->KillSkill->TickCount()) : "");
}

void KillItem::ChangeStatus(int v, int max) {
  if (!t0) return;
  // Below the maximum the animation stops; at or above it, it plays on. With a maximum of 10, 9
  // stops it and 10 starts it.
  if (v < max) {
    if (t0->Playing()) t0->Stop();
    return;
  }
  GuideItem::Offer(kGuideKill, 3, *this, 0, 0);
  // Stopped first so that Play starts over, even if the animation was already running.
  t0->Stop();
  t0->Play(kUntilStopped, 0);
}

void KillItem::ShowByIcon(int id) {
  SetCurId(id);
  // Only the icon is wanted here; a later ChangeTitle would make the count visible again.
  if (num) num->SetVisible(false);
}

const ComponentBinding& KillSkillCom::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle",
                   "KillCom",
                   {B::Child("bar", &KillSkillCom::bar), B::Child("typebtn", &KillSkillCom::typebtn)}};
  return b;
}

void KillSkillCom::OnConstruct() {
  Binding().Apply(*this, *this);
  EventCenter::Inst().AddEventListener(EventNames::ChangeSoul, GEventCallBack(this, &KillSkillCom::OnSoul));
}

void KillSkillCom::Dispose() {
  EventCenter::Inst().RemoveEventListener(EventNames::ChangeSoul, GEventCallBack(this, &KillSkillCom::OnSoul));
  GComponent::Dispose();
}

void KillSkillCom::OnSoul(const GEvent&) {
  RoleExData* run = AbilityLinks::Run();
  if (!run) return;
  if (bar) {
    // The maximum goes first, so the new value is set against the current one.
    bar->SetMax(run->SoulMax());
    bar->SetValue(run->Soul());
  }
  if (typebtn) typebtn->ChangeStatus(run->Soul(), run->SoulMax());
}

void KillSkillCom::Init() {
  OnSoul(GEvent{});
  if (typebtn) typebtn->ChangeTitle();
}

void KillSkillCom::UpdateCount() {
  if (typebtn) typebtn->ChangeTitle();
}

}  // namespace pelto
