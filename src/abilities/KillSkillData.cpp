/*
 * Runs a kill skill from use to expiry. Strike loads the tick count and TickHolySkill takes one
 * off per call; both offer the effect to tickResult, which applies it only if the row's ticktype
 * matches: 1 for on use, 0 for per tick. When the count runs out, overTickResult takes off the
 * buff remembered in buffUid and the run is told to end the skill.
 */
#include "abilities/KillSkillData.h"

#include "abilities/AbilityLinks.h"
#include "abilities/BuffConst.h"
#include "abilities/BuffData.h"
#include "abilities/SkillActs.h"
#include "abilities/SkillUtils.h"
#include "battle/BattleTick.h"
#include "config/DescUtils.h"
#include "config/KillSkillTemp.h"
#include "items/RoleExData.h"
#include "items/RunCalls.h"
#include "platform/Log.h"
#include "units/AttrConst.h"
#include "units/IntUtils.h"
#include "units/RoleData.h"

namespace pelto {

namespace {
// Kinds of kill-skill effect (KillSkillTemp::tick).
constexpr int kBuffA = 1, kHeal = 2, kBuffB = 3, kAoe = 4, kDraw = 5;
// Bases for attribute keys; the skill id is added, so skill 4 reads 314 and 304.
constexpr int kCountAttr = 310, kDescAttr = 300;

// A null row or an index past the end of vars reads as 0.
int K(const KillSkillTemp* t, size_t i) { return t && i < t->vars.size() ? t->vars[i] : 0; }
// A role attribute plus a table value, held to the int range.
int Plus(int attr, int var) { return IntUtils::Add(attr, var, "kill skill value"); }
}  // namespace

const KillSkillTemp* KillSkillData::Temp() const {
  // Only a found row is cached; a null result is looked up again next time.
  if (!temp_) temp_ = AbilityLinks::KillSkill(SkillId);
  return temp_;
}

void KillSkillData::SetTickCount(int v) {
  tickCount_ = v;
  RunCalls::RefreshKillSkillCount();
}

void KillSkillData::Strike() {
  const KillSkillTemp* t = Temp();
  if (t) RunCalls::PlayEffect(t->tickmusic);
  // An attribute of 1 and vars[0] of 3 give 4 ticks.
  SetTickCount(Plus(AbilityLinks::RoleAttr(IntUtils::Add(kCountAttr, SkillId, "kill skill key")), K(t, 0)));
  BattleTick::Tick(BattleTick::Tick_UseKillSkill, nullptr, shared_from_this());
  tickResult(1);
}

void KillSkillData::TickHolySkill() {
  SetTickCount(Plus(tickCount_, -1));
  tickResult(0);
  // The effect comes before this check, so a per-tick skill still acts on its last tick, when the
  // count goes from 1 to 0.
  if (tickCount_ > 0) return;
  overTickResult();
  if (RoleExData* run = AbilityLinks::Run()) run->EndKillSkill();
}

void KillSkillData::tickResult(int type) {
  const KillSkillTemp* t = Temp();
  if (!t || type != t->ticktype) return;
  int n = AbilityLinks::RoleAttr(AttrConst::KillSkill_Num);
  int times = AbilityLinks::RoleAttr(AttrConst::KillSkill_Times);
  // Cleared only after the type check, so ticks of an on-use skill leave the uid from Strike in
  // place for overTickResult.
  buffUid.clear();
  auto role = AbilityLinks::Role();
  switch (t->tick) {
    case kBuffA:
    case kBuffB: {
      int row = t->tick == kBuffA ? BuffConst::KillSkillA : BuffConst::KillSkillB;
      if (auto buff = SkillActs::AddBuff(role, row, Plus(times, K(t, 0)), {K(t, 1), Plus(n, K(t, 2))}))
        buffUid = buff->BuffUid;
      break;
    }
    case kHeal: SkillActs::Heal(role, role, Plus(n, K(t, 1))); break;
    case kAoe: SkillUtils::ScreenAoeDmg(K(t, 1), false); break;
    case kDraw: SkillActs::Draw(Plus(n, K(t, 1))); break;
    default: break;
  }
}

void KillSkillData::overTickResult() {
  const KillSkillTemp* t = Temp();
  if (!t || (t->tick != kBuffA && t->tick != kBuffB)) return;
  if (buffUid.empty()) {
    platform::Log::Error("buffuid is null error");
    return;
  }
  auto role = AbilityLinks::Role();
  if (!role) return;
  // A buff that has already gone is not an error; there is just nothing to remove.
  if (auto buff = role->GetBuffByUid(buffUid)) role->RemoveBuff(buff);
}

std::string KillSkillData::Desc(int id) {
  const KillSkillTemp* t = AbilityLinks::KillSkill(id);
  if (!t) return {};
  int count = AbilityLinks::RoleAttr(IntUtils::Add(kCountAttr, id, "kill skill key"));
  int shown = AbilityLinks::RoleAttr(IntUtils::Add(kDescAttr, id, "kill skill key"));
  return DescUtils::Fill(t->desc, t->vars.size(),
                         {{"$", [t, count](size_t i) { return Plus(count, t->vars[i]); }},
                          {"&", [t, shown](size_t i) { return Plus(shown, t->vars[i]); }}});
}

}  // namespace pelto
