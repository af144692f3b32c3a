#include "units/AttrData.h"

#include <cstdint>

#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/IntUtils.h"

namespace pelto {

int AttrData::GetAttr(int key) { return AttrMap[Key(key)]; }

void AttrData::SetAttr(int key, int num, bool disevt) {
  AttrMap[Key(key)] = num;
  if (disevt) dispatch();
}

void AttrData::ChangeAttr(int k, int changenum) {
  auto it = AttrMap.find(Key(k));
  if (it == AttrMap.end()) {
    platform::Log::Info("该对象没有要修改的属性: " + Key(k));
    it = AttrMap.emplace(Key(k), 0).first;
  }
  std::int64_t sum = std::int64_t{it->second} + changenum;
  it->second = IntUtils::InRange(sum) ? static_cast<int>(sum) : IntUtils::Clamp(sum, "attribute " + Key(k));
  if (k == AttrConst::Hp) {
    int max = GetAttr(AttrConst::HpMax);
    int& hp = it->second;
    if (hp > max) hp = max;
    if (hp <= 0) {
      hp = 0;
      IsDead = true;
    }
  }
  dispatch();
}

void AttrData::dispatch() { EventCenter::Inst().DispatchEvent(EventNames::UnitAttrUpdate, Uid); }

void AttrData::Reborn() {
  SetAttr(AttrConst::Hp, GetAttr(AttrConst::HpMax), true);
  IsDead = false;
  dispatch();
}

}  // namespace pelto
