#pragma once
#include "actions/BaseAction.h"
#include "battle/BattleScreen.h"
#include "platform/FrameClock.h"

namespace pelto {

// The screen-root position of the view on a cell (-1: the role's head), or
// the origin when the battle screen shows no such view.
inline Vector2 ScreenPosOfGrid(int gridIndex) {
  BattleScreen* screen = BattleScreen::Get();
  if (!screen) {
    BattleScreen::Missing("UnitItemPos");
    return {};
  }
  return screen->UnitItemPos(gridIndex).value_or(Vector2{});
}

// Flies a gold (0) or soul (1) effect from pos to its counter.
inline void FlyEffect(int kind, Vector2 pos) {
  if (BattleScreen* screen = BattleScreen::Get()) screen->MoveEffect(kind, pos);
  else BattleScreen::Missing("MoveEffect");
}

// A "+num" of gold (type 0) or money (type 1) rising from the view on a cell.
inline void FloatMoney(int gridIndex, int type, int num) {
  if (BattleScreen* screen = BattleScreen::Get()) screen->MoneyEffect(gridIndex, type, num);
  else BattleScreen::Missing("MoneyEffect");
}

// For an action whose Tick only marks it: on a screen that shows nothing it
// counts as ticked from the start, so the timeline spends no frame on it.
// Only where the tick has a frame of its own between PlayTick's (the first
// after the start) and the end's: on a shared one Update would have run it a
// frame late and moved the end.
inline void TickUnseen(BaseAction& act) {
  constexpr double kApart = 2 * platform::FrameClock::kStep;
  if (act.TickTime < kApart || act.LastTime - act.TickTime < kApart) return;
  const BattleScreen* screen = BattleScreen::Get();
  if (screen && screen->ShowsNothing()) act.ticked = true;
}

}  // namespace pelto
