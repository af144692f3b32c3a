/*
 * Creates a run's cards, plays them and writes their text. A card starts with its id, upgrade
 * state and act cost; its skill is made only when a play, or the text, first needs it and a role
 * exists. The skill's counter lives in the skill once there is one and in savedCount_ before that.
 */
#include "items/CardData.h"

#include <algorithm>
#include <cstdint>

#include "abilities/AbilityLinks.h"
#include "abilities/AbilityViews.h"
#include "abilities/KillSkillData.h"
#include "abilities/SkillActs.h"
#include "abilities/SkillConst.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "battle/BattleData.h"
#include "battle/BattleTick.h"
#include "config/CardTemp.h"
#include "config/DescUtils.h"
#include "config/SkillTemp.h"
#include "items/CardConst.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/RunCalls.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/IntUtils.h"
#include "units/RoleData.h"

namespace pelto {

namespace {
constexpr int kPlaySound = 19;
constexpr int kUsedUpWord = 27;

bool Upgraded(int id) {
  // Without a player profile every card counts as not upgraded.
  if (!GameData::Player()) return false;
  const auto& list = GameData::Player()->CardLvUpList;
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

WorldPtr<CardData> CardData::CreateById(int id) {
  auto card = MakeWorldPtr<CardData>();
  card->CardId = id;
  card->IsLvUp = Upgraded(id);
  // An id without a row keeps the default cost of 1.
  if (const CardTemp* t = card->Temp()) card->actNum = card->IsLvUp ? t->lvact : t->act;
  return card;
}

const CardTemp* CardData::LoadTemp() const {
  // A failed lookup leaves temp_ null, so the next Temp() call searches again.
  temp_ = AbilityLinks::Card(CardId);
  return temp_;
}

WorldPtr<SkillData> CardData::CardSkill() {
  if (skillTried_) return cardSkill;
  const CardTemp* t = Temp();
  auto role = AbilityLinks::Role();
  if (!t || !role) return nullptr;  // tried again once there is a run
  // Set before the creation, so a skillid the factory refuses is remembered as null and not tried
  // again.
  skillTried_ = true;
  cardSkill = SkillCreater::Inst().CreateSkill(t->skillid, IsLvUp);
  if (cardSkill) cardSkill->Init(role, SkillConst::Group_Card, CardId, IsLvUp);
  // Hands over a count restored before the skill existed.
  if (cardSkill) cardSkill->TickCount = savedCount_;
  return cardSkill;
}

int CardData::SkillCount() const { return cardSkill ? cardSkill->TickCount : savedCount_; }

void CardData::RestoreSkillCount(int v) {
  savedCount_ = v;
  if (cardSkill) cardSkill->TickCount = v;
}

void CardData::ActiveTick(int obj) {
  auto skill = CardSkill();
  // The role is looked up once: the play neither changes it nor its run.
  auto role = AbilityLinks::Role();
  RoleExData* run = role ? role->Exdata.get() : nullptr;
  if (!skill || !run) return;
  // Holds the card alive through the play, since the hand lets go of it two steps further on.
  auto self = shared_from_this();
  RunCalls::PlayEffect(kPlaySound);
  RoleExUtils::RemoveHandCard(self, true);
  // Subtracted in 64 bits so it cannot overflow, then held at 0 or more: cost 2 with a cut of 3
  // gives 0, not -1.
  int cost = std::max(0, IntUtils::Clamp(std::int64_t{actNum} - role->Attr.GetAttr(AttrConst::MpCut), "card cost"));
  SkillActs::Soul(run->UseCardSoul);
  skill->TickResult(nullptr, obj);
  if (auto bdata = AbilityLinks::Battle()) bdata->UpdateMonActs(cost);
  BattleTick::Tick(BattleTick::Tick_UseCard, nullptr, self);
  if (auto kill = run->KillSkill) kill->TickHolySkill();
}

std::string CardData::Desc() {
  const CardTemp* t = Temp();
  if (!t) return {};
  const SkillTemp* st = AbilityLinks::Skill(t->skillid);
  // The card skill's own list (an upgraded card shows its lvparm); the row's
  // list while there is no run to bind the skill to.
  auto skill = CardSkill();
  const std::vector<int>* vars = skill ? &skill->SkillVars() : st ? (IsLvUp ? &st->lvparm : &st->parm) : nullptr;
  if (!st || !vars) return {};
  int atk = AbilityLinks::RoleAttr(AttrConst::Atk);
  // Damage never shows below 1: a parameter of 5 with attack -7 reads 1.
  auto withAtk = [vars, atk](size_t i) { return std::max(1, IntUtils::Add((*vars)[i], atk, "card damage")); };
  auto plain = [vars](size_t i) { return (*vars)[i]; };
  std::string text =
      DescUtils::Fill(st->desc, std::min(st->parm.size(), vars->size()), {{"$atk", withAtk}, {"$", plain}});
  if (t->usedtype == CardConst::UsedType_LayerRemove) text += AbilityViews::Word(kUsedUpWord);
  return text;
}

}  // namespace pelto
