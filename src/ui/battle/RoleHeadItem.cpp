#include "ui/battle/RoleHeadItem.h"

#include "app/AppMain.h"
#include "audio/SoundManager.h"
#include "config/ConfigManager.h"
#include "ui/presentation/BattleEffects.h"
#include "ui/screens/ComponentBinding.h"
#include "units/Damage.h"
#include "units/DmgConst.h"

namespace pelto {
namespace {
constexpr int kHealSound = 8;
constexpr int kDefendSound = 9;
}  // namespace

const ComponentBinding& RoleHeadItem::Binding() {
  static const ComponentBinding b{"Base", "RoleHead",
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
  if (!row) return;
  IsOpen = row->isopen == 1;
  if (c2) c2->SetSelectedIndex(IsOpen ? 0 : 1);
  if (c1 && row->id - 1 >= 0 && row->id - 1 < c1->PageCount()) c1->SetSelectedIndex(row->id - 1);
  if (headloader) headloader->SetUrl(IsOpen ? "Role/" + row->image : "");
}

void RoleHeadItem::OnHit(const std::shared_ptr<Damage>& dmg) {
  if (!dmg) return;
  SoundManager* sound = AppMain::Inst().SoundMgr();
  if (dmg->Type == DmgConst::Type_Def) {
    BattleEffects::PlayDefend(*this);
    if (sound) sound->PlayEffectById(kDefendSound);
    return;
  }
  BattleEffects::FloatDamage(*this, *dmg);
  if (dmg->Type == DmgConst::Type_RecvHp) {
    BattleEffects::PlayRecv(*this);
    if (sound) sound->PlayEffectById(kHealSound);
    return;
  }
  BattleEffects::PlayHit(*this);
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(RoleId);
  if (sound && row) sound->PlayEffectById(row->hitmusic);
}

void RoleHeadItem::OnChangeAttrs(int key, int value) {
  if (key < 100) BattleEffects::AttrChange(*this, key, value);
}

}  // namespace pelto
