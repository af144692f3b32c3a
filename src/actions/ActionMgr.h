#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "actions/ActionTimer.h"
#include "platform/FrameClock.h"
#include "platform/WorldPtr.h"

namespace pelto {

class BaseAction;
struct BattleScreenSlot;
struct BattleMgrSlot;

// Plays the battle's actions, one frame at a time: line actions one after
// another, now actions side by side. When everything has played it ends the
// current step (except the role's turn, and never while the role lies dead).
class ActionMgr : public EnableWorldPtr<ActionMgr> {
 public:
  ActionMgr();
  ~ActionMgr();

  std::deque<WorldPtr<BaseAction>> LineActions;
  WorldPtr<BaseAction> curLineAction;
  std::vector<WorldPtr<BaseAction>> NowActions;
  std::vector<WorldPtr<BaseAction>> playingNowActions;
  std::vector<WorldPtr<BaseAction>> endedList;
  bool playing = false;

  // Registers the per-frame update.
  void Init();
  // Inline: every action is added through one of them.
  void AddLineAction(WorldPtr<BaseAction> act) {
    // Into an empty line it starts at once, without a pass through the queue.
    if (!curLineAction && LineActions.empty()) return playAction(std::move(act), ActionTimer::Now());
    LineActions.push_back(std::move(act));
    CheckLineActs();
  }
  void AddNowAction(WorldPtr<BaseAction> act) {
    NowActions.push_back(std::move(act));
    playing = true;
  }
  void CheckLineActs();
  // The role died: queued actions never play, playing now actions end.
  void ClearActs();
  void Dispose();

  // One frame (the per-frame callback).
  void onUpdateActions();
  // The first frame after `frame` on which onUpdateActions may change
  // anything; FrameClock::kNever while nothing plays.
  std::int64_t DueFrame(std::int64_t frame) const;
  // With nothing left to play, ends the current step (not the role's turn,
  // nor while the role lies dead). Also how a revived role's battle goes on.
  void CheckOver() {
    if (NowActions.empty() && LineActions.empty() && playingNowActions.empty() && !curLineAction) PlayedOut();
  }

 private:
  // CheckOver's work once nothing is left.
  void PlayedOut();
  // Whether PlayTicks that only show run as the clock jumps over their frames
  // (the screen shows nothing); and running those the last jump passed.
  bool ShowsFree() const;
  void OnSkipped(std::int64_t jumped);
  // The clock's jump while the timeline is its only callback: the due query,
  // the skip note and the frame after the jump in one call (FrameClock::SelfJump).
  std::int64_t JumpIdle(std::int64_t limit, std::int64_t stepTo);
  // Takes the now actions that finished this frame off the list and ends them.
  void EndFinished();
  void playAction(WorldPtr<BaseAction>&& act, double start);
  // Starts the now actions added since the last frame, at frame time `start`.
  void StartWaiting(double start);

  // What DueFrame found for a jump from `frame` with a screen that shows
  // nothing: the first frame by which OnSkipped has anything to do.
  struct JumpPlan {
    std::int64_t frame = -1;  // none
    std::int64_t work = 0;
  };
  mutable JumpPlan jump_;
  int timerHandle = 0;
  // The clock of the world it plays in, which calls it (read on every frame).
  platform::FrameClock* clock_ = &platform::FrameClock::Inst();
  // Where its world's battle screen registers (read on every due query).
  const BattleScreenSlot* screen_;
  // Its world's battle of the moment, which PlayedOut moves on.
  const BattleMgrSlot* battles_;
};

}  // namespace pelto
