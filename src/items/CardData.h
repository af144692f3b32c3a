#pragma once
#include <memory>
#include <string>

#include "platform/WorldPtr.h"

namespace pelto {

struct CardTemp;
class SkillData;

// One card of the run: its row, act cost and lazily created skill.
class CardData : public EnableWorldPtr<CardData> {
 public:
  static constexpr int Type_Attack = 1;
  static constexpr int Type_Skill = 2;

  // CardId, IsLvUp from the profile's upgrade list, act cost act or lvact.
  static WorldPtr<CardData> CreateById(int id);

  int CardId = 0;
  bool IsMonment = false;  // a skill's copy: never in the deck
  bool IsLvUp = false;

  // The row, looked up once (a play asks for it several times).
  const CardTemp* Temp() const { return temp_ ? temp_ : LoadTemp(); }
  int ActNum() const { return actNum; }
  void SetActNum(int v) { actNum = v; }
  // The card's effect, bound to the role on first use; null when the
  // factory refuses the row's skillid (the card then cannot be played).
  WorldPtr<SkillData> CardSkill();
  // The skill's counter (a counting skill's plays so far), kept with the card
  // in a save; restored before the skill exists, it is handed over when the
  // skill is made.
  int SkillCount() const;
  void RestoreSkillCount(int v);

  // Plays the card on grid index obj: leaves the hand, soul, skill, monster
  // counters, Tick_UseCard, the kill skill's per-card tick.
  void ActiveTick(int obj);
  // The text in play: "$atk" numbers include the role's attack.
  std::string Desc();

 private:
  int actNum = 1;
  WorldPtr<SkillData> cardSkill;
  bool skillTried_ = false;
  int savedCount_ = 0;
  const CardTemp* LoadTemp() const;
  mutable const CardTemp* temp_ = nullptr;
};

}  // namespace pelto
