#include "units/RoleData.h"

#include <algorithm>

#include "abilities/BuffData.h"
#include "items/TreasureData.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/Util.h"
#include "config/BuffTemp.h"
#include "config/ConfigManager.h"
#include "config/GameTemp.h"
#include "config/RoleTemp.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "units/AttrConst.h"
#include "units/UnitConst.h"

namespace pelto {

std::shared_ptr<RoleData> RoleData::Create(int id, int level) {
  GameLevel = level;
  GameLayer = 1;
  Init();
  Uid = Util::GetUniqueId();
  IsShow = true;
  UnitId = id;
  UnitType = UnitConst::Type_Role;
  Attr = AttrData(Uid);
  int hp = Temp() ? Temp()->hp : 0;
  Attr.SetAttr(AttrConst::HpMax, hp, true);
  Attr.SetAttr(AttrConst::Hp, hp, true);
  Attr.SetAttr(AttrConst::Atk, 0, true);
  Exdata = std::make_shared<RoleExData>();
  Exdata->Init();
  return SelfAs<RoleData>();
}

void RoleData::AddBornBuff() {
  const auto& pairs = GameTemp::Inst().bornbuffs;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) Attr.ChangeAttr(pairs[i], pairs[i + 1]);
  Attr.SetAttr(AttrConst::Hp, Attr.GetAttr(AttrConst::HpMax), true);
}

void RoleData::Tick(int type, const std::shared_ptr<BattleUnitData>& ticker, const TickObj& obj) {
  BattleUnitData::Tick(type, ticker, obj);
  if (Exdata) {
    // The treasures of this pass, from the last to the first. A nested pass
    // (a tick raised while one reacts) walks its own copy, so this pass
    // neither skips nor repeats a treasure; one removed meanwhile is skipped.
    auto pass = Exdata->TreasureList;
    for (auto it = pass.rbegin(); it != pass.rend(); ++it) {
      const auto& t = *it;
      auto& held = Exdata->TreasureList;
      if (std::find(held.begin(), held.end(), t) == held.end()) continue;
      if (t->Tick(type, ticker, obj)) EventCenter::Inst().DispatchEvent(EventNames::TickTreasure, t);
      if (t->IsRemove) RoleExUtils::RemoveTreasure(t);
    }
  }
  EventCenter::Inst().DispatchEvent(EventNames::ChangeTreasureCount);
}

void RoleData::OnNextLayer() {
  if (Exdata) Exdata->OnNextLayer();
  Attr.SetAttr(AttrConst::Def, 0, true);
  std::vector<std::shared_ptr<BuffData>> layerBuffs;
  for (auto& buff : BuffList) {
    const BuffTemp* bt = buff->Temp();
    if (bt && bt->removetype == 1) layerBuffs.push_back(buff);
  }
  for (auto& buff : layerBuffs) RemoveBuff(buff);
  RoleExUtils::RemoveAllHandCards(true);
}

const RoleTemp* RoleData::Temp() {
  if (!temp) temp = AppMain::Inst().ConfigMgr()->RoleConfig.Get(UnitId);
  return temp;
}

}  // namespace pelto
