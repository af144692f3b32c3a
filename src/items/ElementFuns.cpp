/*
 * Carries out what a map element does when used, chosen by the usetype of its row, with the row's
 * vars as the numbers. UseElement runs the effect and reports whether the element is used up; the
 * sound depends on that answer. Equipment effects leave the lent buff's id in the element's Cache,
 * which LockTick later needs to find the buff on the role. Money takes a second path: using it
 * only opens a tip, and CollectMoney pays out.
 */
#include "items/ElementFuns.h"

#include <algorithm>
#include <limits>

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "abilities/BuffData.h"
#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "actions/MonsterChangeMaxActAction.h"
#include "actions/RoleGetGoldAction.h"
#include "actions/ScreenPos.h"
#include "actions/UnitHitAction.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/StepConst.h"
#include "config/ElementTemp.h"
#include "items/BookFuns.h"
#include "items/ElementData.h"
#include "items/RunCalls.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/DmgConst.h"
#include "units/DmgUtil.h"
#include "units/RoleData.h"
#include "units/RoleUtils.h"

namespace pelto {

namespace {
constexpr int kLasting = std::numeric_limits<int>::max();
constexpr int kNoMonsterWord = 10;
constexpr int kRunGold = 0;  // the floating label's currency

// A value missing from the row reads as 0, so a short vars list is never read past its end.
int V(const ElementTemp& t, size_t i) { return i < t.vars.size() ? t.vars[i] : 0; }

// A hit on the role from no unit (heals with a positive n).
void HitRole(int n, int type) {
  auto role = AbilityLinks::Role();
  if (role) UnitHitAction::Create(role, DmgUtil::GetDmg(nullptr, n, type, DmgConst::Effect_Normal, true), nullptr);
}

// When no buff comes back, Cache keeps its former id.
void Lend(ElementData& ele, const ElementTemp& t, int times, std::vector<int> vars) {
  if (auto buff = SkillActs::AddBuff(AbilityLinks::Role(), V(t, 0), times, std::move(vars))) ele.Cache = buff->BuffUid;
}

// The result tells whether the element is used up, not whether anything happened: an unlisted
// usetype does nothing and still returns true.
bool Use(const WorldPtr<ElementData>& ele, const ElementTemp& t) {
  switch (t.usetype) {
    case 0: return false;
    // Not used up yet: the element has to stay in EleList, or CollectMoney would refuse it.
    case 1: AbilityViews::ShowMoneyTip(ele); return false;
    case 2:
      if (BattleMgr::Exists()) BattleMgr::Inst().ChangeStep(StepConst::BattleEnd);
      return true;
    case 4: {
      // The layer bonus is a whole-number division: a base of 10 on layer 12 gives g = 12, and the
      // draw gets the bounds 11 and 13.
      int g = ele->ExVar + AbilityLinks::Layer() / 5;
      int n = RandomUtil::RandomMax(g - 1, g + 1);
      RoleGetGoldAction::Create(n, ele->PosIndex);
      FloatMoney(ele->PosIndex, kRunGold, n);
      return true;
    }
    case 5: HitRole(V(t, 0), DmgConst::Type_RecvHp); return true;
    case 6: {
      auto role = AbilityLinks::Role();
      // Multiplied before dividing, so small percentages survive: HpMax 50 at 15 gives 750 / 100 =
      // 7.
      if (role) HitRole(role->Attr.GetAttr(AttrConst::HpMax) * V(t, 0) / 100, DmgConst::Type_RecvHp);
      return true;
    }
    case 7: {
      // One roll serves both chances. With vars 30, 5, 20, -4, a roll below 30 heals 5, 30 to 49
      // applies -4 as Type_true, and 50 or more does nothing.
      int d = RandomUtil::Random(0, 100);
      if (d < V(t, 0)) HitRole(V(t, 1), DmgConst::Type_RecvHp);
      else if (d - V(t, 0) < V(t, 2)) HitRole(V(t, 3), DmgConst::Type_true);
      return true;
    }
    case 8: SkillActs::Soul(V(t, 0)); return true;
    case 9: SkillActs::Draw(V(t, 0)); return true;
    case 10: SkillUtils::ChangeAllMonActNum(V(t, 0)); return true;
    case 101: return BookFuns::UseBook();
    case 301: Lend(*ele, t, 1, {V(t, 1), V(t, 2)}); return true;
    case 302: Lend(*ele, t, kLasting, {V(t, 1)}); return true;
    case 303: Lend(*ele, t, kLasting, {V(t, 1), V(t, 2)}); return true;
    case 304: Lend(*ele, t, kLasting, {V(t, 1), V(t, 2), V(t, 3)}); return true;
    case 401: AbilityViews::ShowShop(ele); return true;
    case 501: SkillUtils::ScreenAoeDmg(V(t, 0), false); return true;
    case 502: {
      auto shown = SkillUtils::GetShowMonsters();
      if (shown.empty()) {
        AbilityViews::Tip(kNoMonsterWord);
        return false;
      }
      MonsterChangeMaxActAction::Create(shown, V(t, 0));
      return true;
    }
    case 1000: ElementFuns::addCard(ele); return true;
    default: return true;
  }
}
}  // namespace

bool ElementFuns::UseElement(const WorldPtr<ElementData>& ele) {
  const ElementTemp* t = ele ? ele->Temp() : nullptr;
  if (!t) return false;
  bool used = Use(ele, *t);
  if (used && t->useMusic != 0) RunCalls::PlayEffect(t->useMusic);
  return used;
}

int ElementFuns::MoneyOf(const ElementData& ele) {
  const ElementTemp* t = ele.Temp();
  return t ? V(*t, 0) : 0;
}

bool ElementFuns::CollectMoney(const WorldPtr<ElementData>& ele, int amount) {
  auto bdata = AbilityLinks::Battle();
  if (!ele || ele->Used || !bdata) return false;
  auto& list = bdata->EleList;
  // Checked before paying, so a tip still open after its element has left the map yields no money.
  if (std::find(list.begin(), list.end(), ele) == list.end()) return false;
  RoleUtils::AddMoney(amount);
  bdata->RemoveElement(ele);
  return true;
}

void ElementFuns::addCard(const WorldPtr<ElementData>& ele) { AbilityViews::ShowCardGet({ele->ExVar}); }

void ElementFuns::LockTick(ElementData& ele) {
  const ElementTemp* t = ele.Temp();
  // Must cover the usetypes that call Lend; one added outside 301 to 304 would keep its buff when
  // locked.
  if (!t || t->usetype < 301 || t->usetype > 304) return;
  auto role = AbilityLinks::Role();
  auto buff = role ? role->GetBuffByUid(ele.Cache) : nullptr;
  if (!buff) {
    platform::Log::Error("装备buff 移除错误" + t->name);
    return;
  }
  role->RemoveBuff(buff);
}

}  // namespace pelto
