#pragma once
#include <memory>
#include <vector>

#include "platform/WorldPtr.h"

namespace pelto {

class CardData;
class GameAnaData;
class KillSkillData;
struct RunRecord;
class TreasureData;

// The run state of the role: gold, soul, score, the card piles, treasures,
// the waiting kill skill, shop chance, rebirths and the run statistics.
class RoleExData {
 public:
  std::vector<WorldPtr<TreasureData>> TreasureList;  // in the order gained
  WorldPtr<KillSkillData> KillSkill;                 // while a kill skill is active
  std::vector<WorldPtr<CardData>> AllCardList;       // the deck
  std::vector<WorldPtr<CardData>> UsedCardList;      // the discard pile
  std::vector<WorldPtr<CardData>> UnUseCardList;     // the draw pile, drawn from the front
  std::vector<WorldPtr<CardData>> HandCardList;      // the hand
  int IsMustRemoveCard = 0;                          // above 0: the hand stays at the end of a round
  int CardGetNum = 3;                                // cards drawn each round
  WorldPtr<GameAnaData> AnaData;
  int UseCardSoul = 1;          // soul per card played
  std::vector<int> CardIdPool;  // ids still on offer, one entry per copy
  int RebornCount = 1;
  int ShopRate = 0;      // percent chance of a shop on the next layer
  int ShopRateAdd = 20;  // growth of ShopRate per layer without a shop
  int EndHpNum = 3;      // hit points lost at the end of every round
  // The seed the run began from (a friend starts the same run with it); -1
  // when the run began on the generator as it stood.
  int Seed = -1;
  WorldPtr<RunRecord> Record;  // the run's recording; none for a run saved without one

  int Gold() const { return gold; }
  void SetGold(int v);  // "UpdateGold"; no clamp
  int Soul() const { return soul; }
  void SetSoul(int v);  // clamped to 0..SoulMax; "ChangeSoul" unless unchanged
  int SoulMax() const { return soulMax; }
  void SetSoulMax(int v);  // at least 10; lowers Soul to it; "ChangeSoul"
  int Score() const { return score; }
  void SetScore(int v);  // "ScoreChange"
  int NextKillId() const { return nextKillId; }
  void SetNextKillId(int v);  // "ChangeKillSkillId" with the id

  // Fills the record at the start of a run from the profile's RoleId.
  void Init();
  // Rebuilds the draw pile from the whole deck, shuffled; empties the rest.
  void OnNextLayer();
  // A kill-skill id other than the current one.
  void RandomKillSkillId();
  // A full soul gauge and no kill skill active: the kill skill may be struck.
  bool CanStrikeKillSkill() const;
  // Refused (logged) while the role lies dead.
  void StrikeKillSkill();
  void EndKillSkill();
  void AddShopRate() { ShopRate += ShopRateAdd; }

 private:
  int gold = 50;
  int score = 0;
  int soul = 0;
  int soulMax = 50;
  int nextKillId = 4;
};

}  // namespace pelto
