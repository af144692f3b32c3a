#pragma once
#include <memory>

#include "platform/WorldPtr.h"

namespace pelto {

class CardData;
class TreasureData;

// The run model's calls into screens (typed requests through Screens), the
// battle screen, sound (its outlet) and the save store. Without the battle
// screen the kill-skill call is logged once and does nothing.
class RunCalls {
 public:
  static void ShowAddCard(const WorldPtr<CardData>& card);              // view "AddCard"
  static void ShowAddTreasure(const WorldPtr<TreasureData>& treasure);  // view "AddTreasure"
  static void ShowTip(int langId);                                      // TipDialog with a word
  static void RefreshKillSkillCount();                                  // the kill-skill widget
  static void PlayEffect(int soundId);
  static void SaveUser();
  // Whether this world saves at all: a simulated one (no save manager) does
  // not, so what only a save reads need not be made.
  static bool Saves();
};

}  // namespace pelto
