#include "units/BattleUnitData.h"

#include <algorithm>
#include <cstdlib>

#include "abilities/BuffData.h"
#include "abilities/SkillData.h"
#include "actions/UnitHitAction.h"
#include "actions/UnitShowSkillNameAction.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleTick.h"
#include "battle/BattleUtil.h"
#include "config/BuffTemp.h"
#include "config/SkillTemp.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/UnitConst.h"

namespace pelto {

void BattleUnitData::Init() {
  BaseUnitData::Init();
  BuffList.clear();
  buffRemoveCache.clear();
  SkillList.clear();
}

void BattleUnitData::OnHit(const std::shared_ptr<Damage>& dmg) {
  if (!dmg || Attr.IsDead) return;
  if (!IsShow && dmg->Type != DmgConst::Type_RecvHp) {
    if (BattleMgr::Exists() && BattleMgr::Inst().Bdata) BattleMgr::Inst().Bdata->OpenGrid(PosIndex);
    IsShow = true;
  }
  if (Attr.GetAttr(AttrConst::Miss) >= RandomUtil::RandomMax(1, 100)) dmg->Effect = DmgConst::Effect_Miss;
  bool missed = dmg->Effect == DmgConst::Effect_Miss;

  switch (dmg->Type) {
    case DmgConst::Type_phy:
      if (!missed) {
        int d = Attr.GetAttr(AttrConst::Def);
        if (std::abs(dmg->Num) < d) {
          Attr.ChangeAttr(AttrConst::Def, dmg->Num);
        } else {
          Attr.ChangeAttr(AttrConst::Def, -d);
          Attr.ChangeAttr(AttrConst::Hp, d + dmg->Num);
        }
      }
      break;
    case DmgConst::Type_magic:
    case DmgConst::Type_true:
    case DmgConst::Type_RecvHp:
      if (!missed) Attr.ChangeAttr(AttrConst::Hp, dmg->Num);
      return;
    case DmgConst::Type_Def:
      if (!missed) Attr.ChangeAttr(AttrConst::Def, dmg->Num);
      return;
    default:
      return;
  }

  // Counter-attack on a physical blow (a counter-attack itself never provokes one).
  bool provokes = dmg->Effect == DmgConst::Effect_Normal || dmg->Effect == DmgConst::Effect_Crit ||
                  dmg->Effect == DmgConst::Effect_Miss;
  int hitAttack = Attr.GetAttr(AttrConst::HitAttack);
  if (!provokes || dmg->Source.empty() || hitAttack < 1) return;
  auto source = BattleUtil::GetBattleUnitByUid(dmg->Source);
  auto self = SelfAs<BattleUnitData>();
  UnitHitAction::Create(source, DmgUtil::GetDmg(self, -hitAttack, DmgConst::Type_phy, DmgConst::Effect_HitAttack, true),
                        nullptr);
}

void BattleUnitData::Tick(int type, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  if (!IsShow) return;
  auto self = SelfAs<BattleUnitData>();
  // Skills first. The walk is by index: a skill may add or remove skills.
  for (size_t i = 0; i < SkillList.size(); ++i) {
    auto skill = SkillList[i];
    if (!skill || skill->IsRemove) continue;
    const SkillTemp* st = skill->Temp();
    if (!st || st->tickBy != type) continue;
    if (!BattleTick::TickCondition(st->contick, self, ticker)) continue;
    if (UnitType != UnitConst::Type_Mon) continue;
    if (skill->CheckTick(type, ticker, obj)) UnitShowSkillNameAction::Create(self, st->name);
  }
  for (size_t i = 0; i < BuffList.size(); ++i) {
    auto buff = BuffList[i];
    const BuffTemp* bt = buff ? buff->Temp() : nullptr;
    if (!bt || bt->ticktype != type) continue;
    bool allowed = bt->contick == 0 || (bt->contick == 1 && ticker == self);
    if (allowed) buff->Tick(type, obj);
  }
  CheckRemoveBuff();
}

void BattleUnitData::AddBuff(const std::shared_ptr<BuffData>& buff) {
  const BuffTemp* bt = buff ? buff->Temp() : nullptr;
  if (!bt) return;
  if (bt->addtype == 1) {
    if (auto held = GetBuffById(buff->BuffId)) {
      held->SetTimes(held->Times() + buff->Times());
      return;
    }
  } else if (bt->addtype != 0) {
    return;
  }
  BuffList.push_back(buff);
  EventCenter::Inst().DispatchEvent(EventNames::BuffChangeCount, Uid);
}

void BattleUnitData::RemoveBuff(const std::shared_ptr<BuffData>& buff) {
  auto it = std::find(BuffList.begin(), BuffList.end(), buff);
  if (it == BuffList.end()) return;
  const BuffTemp* bt = buff->Temp();
  platform::Log::Info("移除buff " + (bt ? bt->name : std::string()));
  buff->RemoveTick(TickObj{});
  // RemoveTick may have changed the list; look the buff up again.
  it = std::find(BuffList.begin(), BuffList.end(), buff);
  if (it != BuffList.end()) BuffList.erase(it);
  EventCenter::Inst().DispatchEvent(EventNames::BuffChangeCount, Uid);
}

void BattleUnitData::CheckRemoveBuff() {
  buffRemoveCache.clear();
  for (auto& buff : BuffList)
    if (buff->Times() <= 0) buffRemoveCache.push_back(buff);
  // RemoveBuff may tick again and reuse the cache; walk a copy.
  auto removals = buffRemoveCache;
  for (auto& buff : removals) RemoveBuff(buff);
}

std::shared_ptr<BuffData> BattleUnitData::GetBuffById(int id) const {
  for (auto& buff : BuffList)
    if (buff->BuffId == id) return buff;
  return nullptr;
}

std::shared_ptr<BuffData> BattleUnitData::GetBuffByUid(const std::string& uid) const {
  for (auto& buff : BuffList)
    if (buff->BuffUid == uid) return buff;
  return nullptr;
}

void BattleUnitData::AddSkill(const std::shared_ptr<SkillData>& skill) {
  if (!skill) return;
  SkillList.push_back(skill);
  BattleTick::Tick(BattleTick::Tick_Get, SelfAs<BattleUnitData>(), TickObj{skill});
}

void BattleUnitData::RemoveSkill(const std::shared_ptr<SkillData>& skill) {
  auto it = std::find(SkillList.begin(), SkillList.end(), skill);
  if (it == SkillList.end()) return;
  SkillList.erase(it);
  BattleTick::Tick(BattleTick::Tick_Remove, SelfAs<BattleUnitData>(), TickObj{skill});
}

void BattleUnitData::RemoveSkillById(int id) {
  for (auto& skill : SkillList) {
    if (skill->SkillId == id) {
      auto found = skill;  // RemoveSkill erases the list entry
      RemoveSkill(found);
      return;
    }
  }
}

}  // namespace pelto
