/*
 * Gives a grid element its identity, its table row and its reactions to being shown, locked and
 * unlocked. The row found by UnitId decides which reactions apply: an element of type 3 is used on
 * Show, and locking and unlocking take that use back and ask for it again. The effects lie
 * elsewhere: a use goes to the battle, and taking back a buff goes to ElementFuns.
 */
#include "items/ElementData.h"

#include "abilities/AbilityLinks.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "battle/BattleData.h"
#include "config/DescUtils.h"
#include "config/ElementTemp.h"
#include "items/ElementFuns.h"
#include "items/RoleExUtils.h"
#include "platform/Log.h"
#include "units/UnitConst.h"

namespace pelto {

namespace {
// ElementTemp::type of equipment-like elements, used the moment they show.
constexpr int kAutoUseType = 3;
}  // namespace

ElementData& ElementData::Create(int id, int exid) {
  Uid = Util::GetUniqueId();
  // Set before Temp() is asked below, since the row is looked up by UnitId.
  UnitId = id;
  if (id == UnitConst::EleId_Card && exid == -1) exid = RoleExUtils::RandomCardByLevel(AbilityLinks::Layer(), nullptr);
  if (id == UnitConst::EleId_Gold && exid == -1) {
    const ElementTemp* t = Temp();
    // With fewer than two values in the row, the gold keeps exid -1.
    if (t && t->vars.size() >= 2) exid = RandomUtil::RandomMax(t->vars[0], t->vars[1]);
  }
  ExVar = exid;
  UnitType = UnitConst::Type_Ele;
  return *this;
}

const ElementTemp* ElementData::LoadTemp() const {
  // A row that is not found leaves temp_ null, so the next Temp() searches again.
  temp_ = AbilityLinks::Element(UnitId);
  return temp_;
}

std::string ElementData::Icon() const {
  const ElementTemp* t = Temp();
  return t ? "Element/" + t->image : std::string();
}

std::string ElementData::GetDesc() const {
  const ElementTemp* t = Temp();
  if (!t) return {};
  return DescUtils::Fill(t->desc, t->vars);
}

void ElementData::SetPos(int index) {
  BaseUnitData::SetPos(index);
  IsShow = !AbilityLinks::IsClosed(index);
}

void ElementData::Show() {
  BaseUnitData::Show();
  const ElementTemp* t = Temp();
  if (t && t->type == kAutoUseType) UseEle();
}

void ElementData::UseEle() {
  if (auto bdata = AbilityLinks::Battle()) bdata->UsedElement(SelfAs<ElementData>());
}

void ElementData::Lock() {
  // A repeated Lock ends here, so LockTick runs once per lock.
  if (IsLock) return;
  IsLock = true;
  const ElementTemp* t = Temp();
  if (!t || t->type != kAutoUseType) return;
  platform::Log::Info("lock");
  Used = false;
  LockTick();
}

void ElementData::UnLock() {
  if (!IsLock) return;
  IsLock = false;
  const ElementTemp* t = Temp();
  if (!t || t->type != kAutoUseType) return;
  platform::Log::Info("unlock");
  UseEle();
}

void ElementData::LockTick() { ElementFuns::LockTick(*this); }

}  // namespace pelto
