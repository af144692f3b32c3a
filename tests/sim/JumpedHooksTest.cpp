// On the simulation's screen, which shows nothing, the clock jumps over
// PlayTicks that only show. Whether one only shows may depend on the battle
// (an attack only shows while its monster lives): jumping and stepping must
// still agree when the battle changes after the timeline first asked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/ActionMgr.h"
#include "actions/BaseAction.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScreen.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/WorldPtr.h"
#include "sim/SimScreens.h"

namespace pelto {
namespace {

struct Played {
  std::vector<std::string> log;
  bool alive = true;  // the attacker of "attack"
};

// Logs its hooks; `onTick` runs in its Tick.
class HookAction : public BaseAction {
 public:
  static void Create(Played* played, std::string name, bool line, double tick, double last, bool stopsIfDead = false,
                     void (*onTick)(Played*) = nullptr) {
    auto a = MakeWorldPtr<HookAction>();
    a->played_ = played;
    a->name_ = std::move(name);
    a->stopsIfDead_ = stopsIfDead;
    a->onTick_ = onTick;
    a->onlyShowsVaries = stopsIfDead;
    a->Setup("HookAction", line, tick, last);
    a->Add();
  }
  // An attack shows itself unless its attacker died: then it stops.
  bool PlayTickOnlyShows() const override { return !stopsIfDead_ || played_->alive; }
  // What only shows may run on another frame as the clock jumps: its frame is not noted.
  void PlayTick() override {
    BaseAction::PlayTick();
    played_->log.push_back(name_ + " play");
    if (!stopsIfDead_ || played_->alive) return;
    Stop();
    Note("stops");
  }
  void Tick() override {
    BaseAction::Tick();
    Note("tick");
    if (onTick_) onTick_(played_);
  }

 private:
  void Note(const char* what) {
    played_->log.push_back(name_ + " " + what + " " + std::to_string(platform::FrameClock::Inst().FrameCount()));
  }
  Played* played_ = nullptr;
  std::string name_;
  bool stopsIfDead_ = false;
  void (*onTick_)(Played*) = nullptr;
};

// A blow, then an attack whose attacker the blow's counter kills while the
// attack waits in line, then a last line action.
Played Play(bool skip) {
  Played played;
  GameWorld world;
  GameWorld::Scope use(world);
  SimBattleScreen screen;
  BattleScreen::Register(&screen);
  auto mgr = MakeWorldPtr<ActionMgr>();
  mgr->Init();
  BattleMgr::Inst().ActMgr = mgr;
  auto counter = [](Played* p) {
    HookAction::Create(
        p, "counter", false, 0.1, 0.25, false, +[](Played* q) {
          q->log.push_back("attacker dies");
          q->alive = false;
        });
  };
  HookAction::Create(&played, "blow", true, 0.15, 0.8, false, counter);
  HookAction::Create(&played, "attack", true, 0.15, 0.8, true);
  HookAction::Create(&played, "after", true, 0.15, 0.2);
  auto& clock = platform::FrameClock::Inst();
  const std::int64_t end = 300;
  while (clock.FrameCount() < end) {
    if (skip) clock.SkipIdle(end);
    if (clock.FrameCount() < end) clock.Step();
  }
  BattleScreen::Unregister(&screen);
  return played;
}

TEST(JumpedHooks, AShowOnlyWhileTheBattleAllowsItIsAskedWhenItFallsDue) {
  Played stepped = Play(false);
  Played jumped = Play(true);
  EXPECT_EQ(stepped.log, jumped.log);
  // The blow's counter kills the attacker while the attack waits; the attack
  // stops on its first frame (the blow ends on 48) and the last action
  // starts on that frame.
  const std::vector<std::string> expected = {"blow play",       "blow tick 9",   "counter play",
                                             "counter tick 16", "attacker dies", "attack play",
                                             "attack stops 49", "after play",    "after tick 58"};
  EXPECT_EQ(stepped.log, expected);
}

}  // namespace
}  // namespace pelto
