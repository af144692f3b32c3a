/*
 * Keeps the role's state through a run: it sets up the starting deck and card pool, reshuffles for
 * each layer, and takes the kill skill from strike to end. The setters store a value and then
 * announce it by an event, so listeners read the new state. Init and the kill-skill steps build on
 * these setters, while cards and treasures are added through RoleExUtils, which works on the
 * player's current role.
 */
#include "items/RoleExData.h"

#include <algorithm>

#include "abilities/KillSkillData.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/Outlets.h"
#include "config/CardTemp.h"
#include "config/ConfigManager.h"
#include "config/KillSkillTemp.h"
#include "config/RoleTemp.h"
#include "items/CardData.h"
#include "items/RoleExUtils.h"
#include "items/RunCalls.h"
#include "items/TreasureData.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/RunRecord.h"
#include "units/TurnGate.h"

namespace pelto {
namespace {
// The pool a run starts with (every card's copies, in table order), kept per
// world with the build of the card table it was read from.
struct StartPoolData {
  const ConfigMapBase* table = nullptr;
  unsigned generation = 0;
  std::vector<int> ids;
};

// The kept list is rebuilt only when the table or its generation differs. Copies of a card stand
// side by side: id 7 with num 3 adds 7, 7, 7, and a negative num adds none.
const std::vector<int>& StartPool(const ConfigMap<CardTemp>& cards) {
  StartPoolData& kept = WorldLocal<StartPoolData>();
  cards.Load();
  if (kept.table == &cards && kept.generation == cards.Generation()) return kept.ids;
  kept.ids.clear();
  for (const CardTemp& card : cards.Values()) kept.ids.insert(kept.ids.end(), std::max(0, card.num), card.id);
  kept.table = &cards;
  kept.generation = cards.Generation();
  return kept.ids;
}
}  // namespace

void RoleExData::SetGold(int v) {
  gold = v;
  EventCenter::Inst().DispatchEvent(EventNames::UpdateGold);
}

void RoleExData::SetSoul(int v) {
  if (v == soul) return;
  // With soulMax 50, a v of 70 is stored as 50 and -5 as 0.
  soul = std::min(std::max(v, 0), soulMax);
  EventCenter::Inst().DispatchEvent(EventNames::ChangeSoul);
}

void RoleExData::SetSoulMax(int v) {
  soulMax = std::max(v, 10);
  // soulMax is already lowered here, so SetSoul clamps to the new limit.
  if (soul > soulMax) SetSoul(soulMax);
  EventCenter::Inst().DispatchEvent(EventNames::ChangeSoul);
}

void RoleExData::SetScore(int v) {
  score = v;
  EventCenter::Inst().DispatchEvent(EventNames::ScoreChange);
}

void RoleExData::SetNextKillId(int v) {
  nextKillId = v;
  EventCenter::Inst().DispatchEvent(EventNames::ChangeKillSkillId, v);
}

// This object must already be the Exdata of the player's role: the RoleExUtils calls at the end
// find it there, not through this. Gold, soul and score are not reset.
void RoleExData::Init() {
  AnaData = MakeWorldPtr<GameAnaData>();
  AnaData->Init(gold);

  ConfigManager* cfg = AppMain::Inst().ConfigMgr();
  int roleId = GameData::Player() ? GameData::Player()->RoleId : -1;
  const RoleTemp* t = cfg->RoleConfig.Get(roleId);
  if (t) {
    CardGetNum = t->cardnum;
    EndHpNum = t->cardhp;
    SetSoulMax(t->soul);
  }

  // A copy, so cards taken during the run leave the kept start pool whole.
  CardIdPool = StartPool(cfg->CardConfig);

  AllCardList.clear();
  UsedCardList.clear();
  UnUseCardList.clear();
  HandCardList.clear();
  TreasureList.clear();

  RandomKillSkillId();
  if (!t) {
    platform::Log::Error("RoleExData.Init: no role row " + std::to_string(roleId));
    return;
  }

  std::vector<int> deck;
  // skill holds pairs of card id and count: 7, 3, 9, 2 gives 7, 7, 7, 9, 9. An odd last value is
  // ignored.
  for (size_t i = 0; i + 1 < t->skill.size(); i += 2)
    deck.insert(deck.end(), std::max(0, t->skill[i + 1]), t->skill[i]);
  RoleExUtils::AddTreasure(TreasureData::CreateById(t->treasure));
  // With check false, the starting cards are not taken out of CardIdPool.
  for (int id : deck) RoleExUtils::AddCardToPool(CardData::CreateById(id), false);
}

void RoleExData::OnNextLayer() {
  // Only the piles are emptied; AllCardList still holds the deck, so a card refused by a full hand
  // returns here.
  HandCardList.clear();
  UnUseCardList.clear();
  UsedCardList.clear();
  UnUseCardList.reserve(AllCardList.size());
  RandomUtil::RandomOrder(AllCardList.size(), [this](std::size_t i) { UnUseCardList.push_back(AllCardList[i]); });
}

void RoleExData::RandomKillSkillId() {
  std::vector<int> ids;
  for (const KillSkillTemp& k : AppMain::Inst().ConfigMgr()->KillSkillConfig.Values())
    if (k.id != nextKillId) ids.push_back(k.id);
  // With no other row there is no index to draw, and the current id stays.
  if (ids.empty()) {
    platform::Log::Error("RandomKillSkillId: the kill-skill table has no other row than " + std::to_string(nextKillId));
    return;
  }
  SetNextKillId(ids[RandomUtil::Random(0, static_cast<int>(ids.size()))]);
}

bool RoleExData::CanStrikeKillSkill() const { return !KillSkill && Soul() >= SoulMax(); }

void RoleExData::StrikeKillSkill() {
  if (TurnGate::RoleDead()) {
    platform::Log::Info("kill skill refused: the role is dead");
    return;
  }
  RunRecorder::Note(MoveOf(SimMove::Kind::Strike));
  Outlets::Analytics().UseKillSkill(nextKillId);
  RunCalls::PlayEffect(12);
  auto kill = MakeWorldPtr<KillSkillData>(nextKillId);
  // Set before Strike, so that CanStrikeKillSkill already answers false while the strike runs.
  KillSkill = kill;
  kill->Strike();
  SetSoul(0);
}

void RoleExData::EndKillSkill() {
  KillSkill.reset();
  RandomKillSkillId();
  // Drops the soul gained while the kill skill was active, so the gauge fills from 0 again.
  SetSoul(0);
  RunCalls::RefreshKillSkillCount();
}

}  // namespace pelto
