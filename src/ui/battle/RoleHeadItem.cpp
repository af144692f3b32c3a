/*
 * Shows a role's portrait and plays hits and attribute changes on it. SetData and ShowPortrait
 * both store the id and go through refresh, which reads the config row and the profile;
 * ShowPortrait then overrides the locked look. Flashes come from the shared pool, while floating
 * numbers and attribute changes are built anew for each call.
 */
#include "ui/battle/RoleHeadItem.h"

#include "app/AppMain.h"
#include "audio/SoundManager.h"
#include "config/ConfigManager.h"
#include "platform/ui/UIPackage.h"
#include "profile/PlayerUtil.h"
#include "ui/presentation/AttrChangeHud.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/screens/ComponentBinding.h"
#include "units/Damage.h"
#include "units/DmgConst.h"

namespace pelto {
namespace {
constexpr int kHealSound = 8;
constexpr int kDefendSound = 9;

// A one-shot floating item of the battle package, destroyed when it ends.
template <class T>
std::shared_ptr<T> OneShot(const char* component) {
  // The cast gives null when the object could not be made or has another class, so callers test
  // the result.
  return std::dynamic_pointer_cast<T>(ui::UIPackage::CreateObject("Battle", component));
}

void Flash(void (EffectItem::*play)(ui::GComponent&), ui::GComponent& on) {
  if (EffectItem* fx = EffectPool::Get()) (fx->*play)(on);
}
}  // namespace

const ComponentBinding& RoleHeadItem::Binding() {
  static const ComponentBinding b{"Base",
                                  "RoleHead",
                                  {ComponentBinding::Child("headloader", &RoleHeadItem::headloader),
                                   ComponentBinding::Ctrl("c1", &RoleHeadItem::c1),
                                   ComponentBinding::Ctrl("c2", &RoleHeadItem::c2)}};
  return b;
}

void RoleHeadItem::OnConstruct() { Binding().Apply(*this, *this); }

void RoleHeadItem::SetData(int id, bool) {
  RoleId = id;
  refresh();
}

void RoleHeadItem::refresh() {
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(RoleId);
  // An unknown id leaves the previous picture, pages and IsOpen in place.
  if (!row) return;
  IsOpen = PlayerUtil::IsRoleOpen(RoleId);
  if (c2) c2->SetSelectedIndex(IsOpen ? 0 : 1);
  // Ids count from 1 and pages from 0: id 3 picks page 2, and an id without a page keeps the
  // current frame.
  if (c1 && row->id - 1 >= 0 && row->id - 1 < c1->PageCount()) c1->SetSelectedIndex(row->id - 1);
  if (headloader) headloader->SetUrl(IsOpen ? "Role/" + row->image : "");
}

void RoleHeadItem::ShowPortrait(int id) {
  RoleId = id;
  refresh();
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(id);
  if (!row) return;
  // refresh may just have chosen the locked look, so page and picture are set again; IsOpen still
  // holds the profile's answer.
  if (c2) c2->SetSelectedIndex(0);
  if (headloader) headloader->SetUrl("Role/" + row->image);
}

void RoleHeadItem::OnHit(const WorldPtr<Damage>& dmg) {
  if (!dmg) return;
  SoundManager* sound = AppMain::Inst().SoundMgr();
  // Handled before the number is created, so a defence hit flashes and sounds but floats nothing.
  if (dmg->Type == DmgConst::Type_Def) {
    Flash(&EffectItem::PlayDefend, *this);
    if (sound) sound->PlayEffectById(kDefendSound);
    return;
  }
  if (auto hud = OneShot<HudTextItem>("HudText")) hud->SetRoleData(*dmg, *this);
  if (dmg->Type == DmgConst::Type_RecvHp) {
    Flash(&EffectItem::PlayRecv, *this);
    if (sound) sound->PlayEffectById(kHealSound);
    return;
  }
  Flash(&EffectItem::PlayHit, *this);
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(RoleId);
  if (sound && row) sound->PlayEffectById(row->hitmusic);
}

void RoleHeadItem::OnChangeAttrs(int key, int value) {
  if (key >= 100) return;
  // The local pointer ends with this statement; the item lives on because SetRoleData adds it to
  // this portrait as a child.
  if (auto hud = OneShot<AttrChangeHud>("AttrChangeHud")) hud->SetRoleData(key, value, *this);
}

}  // namespace pelto
