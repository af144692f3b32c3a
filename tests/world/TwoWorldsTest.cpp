// Two games in one process: each world plays a seeded run of the shipped
// tables through the rules (taps, cards, end of turn, frames, next layer) on
// its own thread, and must end exactly as the same seed does alone, down to
// the screens it asked for and what it told its outlets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DriverRun.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "battle/Outlets.h"
#include "battle/RunFlow.h"
#include "battle/ScreenRecorder.h"
#include "battle/StepConst.h"
#include "config/ConfigManager.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/ElementData.h"
#include "items/RoleExData.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {

// Play runs one seeded game in a world of its own and returns a Summary. It alternates between
// RunUntilIdle, which steps frames until the battle waits, and a fixed player that tries cards
// with PlayCard and then taps the cells NextTap picks. The helpers find their state through
// accessors such as BattleMgr::Inst(), which answer for the world in scope on the calling thread,
// so a GameWorld::Scope must be open before they are called. The first test compares summaries of
// runs made alone with runs made side by side, and the second checks directly that one world's
// objects do not show up in another.
struct Game {
  unsigned seed;
  int role;
  int level;
};

// What a run left behind: one line per layer entered and at the end, the
// names of every event, every log line, the views it asked for and the calls
// of its outlets.
struct Summary {
  std::vector<std::string> states;
  std::vector<std::string> events;
  std::vector<std::string> logs;
  std::vector<std::string> screens;
  std::vector<std::string> outlets;
  bool operator==(const Summary&) const = default;
};

// One object stands behind all three outlets, so their calls land in a single list and their order
// relative to each other is compared too.
struct RecordedOutlets : SoundOutlet, AnalyticsOutlet, RankOutlet {
  std::vector<std::string> calls;
  void PlayEffectById(int id) override { calls.push_back("sound " + std::to_string(id)); }
  void EnterLayer(int level, int layer) override {
    calls.push_back("enter " + std::to_string(level) + " " + std::to_string(layer));
  }
  void SucBattle(int level, int layer) override {
    calls.push_back("won " + std::to_string(level) + " " + std::to_string(layer));
  }
  void FailedBattle(int level, int layer) override {
    calls.push_back("failed " + std::to_string(level) + " " + std::to_string(layer));
  }
  void ReportRun() override { calls.push_back("report"); }
};

// Counts passes of Play's outer loop, and a pass that only moves to the next layer uses one up as
// well.
constexpr int kMaxTurns = 60;
constexpr int kMaxFramesIdle = 20000;
constexpr int kPlaysPerTurn = 3;

// The rules' managers alone: a world with no view manager shows nothing and
// shares nothing with the UI toolkit.
void StartRules() {
  AppMain::Inst().StartRules();
  AppMain::Inst().RunStartPhase();
}

WorldPtr<RoleData> Role() { return GameData::Player() ? GameData::Player()->Role : nullptr; }

// A missing role counts as dead, so Play's loops stop when there is no run.
bool Dead() {
  auto role = Role();
  return !role || role->Attr.GetAttr(AttrConst::Hp) <= 0;
}

// Steps frames until the battle waits for the player; false if it never does.
bool RunUntilIdle() {
  for (int i = 0; i < kMaxFramesIdle; ++i) {
    if (!BattleMgr::Exists()) return true;
    BattleMgr& b = BattleMgr::Inst();
    // The step alone is not enough: while the timeline still plays, frames go on even in RoleAct.
    // The check comes before the step, so a battle already waiting costs no frame.
    if (!b.ActMgr || !b.ActMgr->playing) {
      int step = b.StepIndex();
      if (step == StepConst::RoleAct || step == StepConst::BattleEnd) return true;
    }
    platform::FrameClock::Inst().Step();
  }
  return false;
}

// The frame count leads the line, so two runs that reach the same result at different speeds still
// compare unequal.
std::string State() {
  std::string s = "frame " + std::to_string(platform::FrameClock::Inst().FrameCount());
  auto role = Role();
  if (!role || !role->Exdata) return s + " no run";
  s += " layer " + std::to_string(role->GameLayer) + " hp " + std::to_string(role->Attr.GetAttr(AttrConst::Hp)) +
       " gold " + std::to_string(role->Exdata->Gold()) + " soul " + std::to_string(role->Exdata->Soul()) + " hand";
  for (auto& c : role->Exdata->HandCardList) s += " " + std::to_string(c->CardId);
  if (!BattleMgr::Exists() || !BattleMgr::Inst().Bdata) return s;
  BattleMgr& b = BattleMgr::Inst();
  s += " step " + std::to_string(b.StepIndex()) + " monsters";
  // A monster with UnitId 5 on cell 3 with 12 hp adds " 5@3:12". List order is kept, so a
  // different order also counts as a difference.
  for (auto& m : b.Bdata->MonList)
    s += " " + std::to_string(m->UnitId) + "@" + std::to_string(m->PosIndex) + ":" +
         std::to_string(m->Attr.GetAttr(AttrConst::Hp));
  return s;
}

// Plays the hand's first card onto the weakest revealed monster.
bool PlayCard() {
  // True means a card was tried, not that it took effect: a cancelled one counts too, so it uses
  // up one of the turn's plays and cannot be retried without end.
  auto role = Role();
  BattleMgr& b = BattleMgr::Inst();
  if (!role || role->Exdata->HandCardList.empty()) return false;
  WorldPtr<MonsterData> target;
  for (auto& m : b.Bdata->MonList) {
    if (!m->IsShow || m->Attr.GetAttr(AttrConst::Hp) <= 0) continue;
    // Strictly less, so a tie keeps the earlier monster: with hp 5, 3, 3 the second is chosen.
    if (!target || m->Attr.GetAttr(AttrConst::Hp) < target->Attr.GetAttr(AttrConst::Hp)) target = m;
  }
  if (!target) return false;
  auto card = role->Exdata->HandCardList.front();
  CardFuns::ShowCardeRange(card);
  if (CardFuns::curCard() != card) return false;
  // A refused target must not leave the card selected, or the next tap would meet a pending card.
  if (!CardFuns::ClickGrid(target->PosIndex)) CardFuns::CancelCard();
  return true;
}

// A cell not yet tapped this turn: closed ones first, then open elements.
int NextTap(const std::set<int>& tapped) {
  // Returns -1 when nothing is left to tap, which ends the player's turn. With cells 0 and 2
  // closed and unlocked and 0 already tapped, the answer is 2.
  BattleData& d = *BattleMgr::Inst().Bdata;
  for (int c = 0; c < 16; ++c)
    if (!tapped.count(c) && d.IsClosed(c) && !d.IsLocked(c)) return c;
  for (auto& e : d.EleList)
    if (e->IsShow && e->PosIndex >= 0 && !tapped.count(e->PosIndex)) return e->PosIndex;
  return -1;
}

Summary Play(const Game& g) {
  // Outlive the world that holds them.
  ScreenRecorder screens;
  RecordedOutlets outlets;
  GameWorld world;
  GameWorld::Scope use(world);
  test::TempDir data;
  Summary out;
  Screens::Register(&screens);
  Outlets::SetSound(&outlets);
  Outlets::SetAnalytics(&outlets);
  Outlets::SetRank(&outlets);
  platform::DataFolder::Set(data.Path());
  platform::Log::SetCapture(true);
  // Time follows the frame count, so equal runs read equal times, which the wall clock would not
  // give. Frame 90 adds 1500 ms to the base, and frame 1 adds 16 because the division drops the
  // fraction.
  Util::SetClock([] { return 1767225600000 + platform::FrameClock::Inst().FrameCount() * 1000 / 60; });
  EventCenter::Inst().SetObserver([&out](const std::string& key) { out.events.push_back(key); });
  // Seeded before the rules start, so random draws made during start-up follow the seed too.
  RandomUtil::Seed(g.seed);
  StartRules();
  GameData::CreateUser();
  LayerFlow::StartRun(g.role, g.level, false);

  // RunUntilIdle comes before Dead, so death is judged once the pending actions have played out.
  for (int turn = 0; turn < kMaxTurns && RunUntilIdle() && !Dead(); ++turn) {
    if (BattleMgr::Inst().StepIndex() == StepConst::BattleEnd) {
      out.states.push_back(State());
      if (!RunFlow::NextLayer()) break;
      continue;
    }
    std::set<int> tapped;
    int plays = 0;
    // Waits again after each card or tap, since either may kill the role or end the battle.
    while (RunUntilIdle() && !Dead() && BattleMgr::Inst().StepIndex() == StepConst::RoleAct) {
      if (plays < kPlaysPerTurn && PlayCard()) {
        ++plays;
        continue;
      }
      int cell = NextTap(tapped);
      if (cell < 0) break;
      // Marked before the tap, so a cell that stays closed is not picked again this turn and the
      // loop runs out of cells.
      tapped.insert(cell);
      BattleMgr::Inst().ClickGrid(cell);
    }
    // The loop also ends when the battle has left RoleAct, and then there is no turn to end.
    if (BattleMgr::Inst().StepIndex() == StepConst::RoleAct) BattleMgr::Inst().PressEndRound();
  }
  out.states.push_back(State());
  for (auto& line : platform::Log::TakeCaptured()) out.logs.push_back(line.text);
  for (const auto& r : screens.Requests()) out.screens.push_back(ViewOf(r));
  out.outlets = outlets.calls;
  // The observer holds a reference to the local summary, so it is removed before the world is torn
  // down.
  EventCenter::Inst().SetObserver(nullptr);
  return out;
}

TEST(TwoWorlds, TwoSeedsOnTwoThreadsEndAsEachDoesAlone) {
  platform::Log::SetEcho(false);
  const Game a{7, 1, 0}, b{11, 3, 1};
  const Summary aloneA = Play(a), aloneB = Play(b);
  // The runs get somewhere, and the two are different games.
  ASSERT_GE(aloneA.states.size(), 1u);
  // Guards against a hollow pass: two runs that did nothing would also be equal.
  EXPECT_GT(aloneA.events.size(), 100u);
  EXPECT_FALSE(aloneA.screens.empty());
  EXPECT_FALSE(aloneA.outlets.empty());
  EXPECT_NE(aloneA.states, aloneB.states);

  Summary sideA, sideB;
  // Each thread writes only its own summary, and both are read after the joins, so no lock is
  // needed.
  std::thread ta([&] { sideA = Play(a); });
  std::thread tb([&] { sideB = Play(b); });
  ta.join();
  tb.join();
  EXPECT_EQ(sideA.states, aloneA.states);
  EXPECT_EQ(sideB.states, aloneB.states);
  EXPECT_EQ(sideA.events, aloneA.events);
  EXPECT_EQ(sideB.events, aloneB.events);
  EXPECT_EQ(sideA.logs, aloneA.logs);
  EXPECT_EQ(sideB.logs, aloneB.logs);
  EXPECT_EQ(sideA.screens, aloneA.screens);
  EXPECT_EQ(sideB.screens, aloneB.screens);
  EXPECT_EQ(sideA.outlets, aloneA.outlets);
  EXPECT_EQ(sideB.outlets, aloneB.outlets);
  platform::Log::SetEcho(true);
}

TEST(TwoWorlds, AWorldKeepsItsStateApartFromAnother) {
  ScreenRecorder screens;
  RecordedOutlets outlets;
  GameWorld one, two;
  {
    GameWorld::Scope use(one);
    Screens::Register(&screens);
    Outlets::SetSound(&outlets);
    Outlets::SetAnalytics(&outlets);
    Outlets::SetRank(&outlets);
    GameData::Player() = MakeWorldPtr<PlayerInfo>();
    EXPECT_FALSE(BattleMgr::Exists());
    // The call itself creates the manager, which is why Exists() turns true for this world below.
    BattleMgr::Inst();
    platform::FrameClock::Inst().Step();
  }
  GameWorld::Scope use(two);
  EXPECT_EQ(GameData::Player(), nullptr);
  EXPECT_FALSE(BattleMgr::Exists());
  EXPECT_EQ(platform::FrameClock::Inst().FrameCount(), 0);
  EXPECT_EQ(Screens::Get(), nullptr);
  // Nothing is registered in this world, so these calls must neither fail nor reach the recorders
  // of the first.
  Screens::Request(screen::Reborn{});
  Outlets::Sound().PlayEffectById(1);
  Outlets::Analytics().EnterLayer(0, 1);
  Outlets::Rank().ReportRun();
  EXPECT_TRUE(screens.Requests().empty()) << "another world's screens";
  EXPECT_TRUE(outlets.calls.empty()) << "another world's outlets";
  {
    GameWorld::Scope inner(one);  // scopes nest
    EXPECT_EQ(Screens::Get(), &screens);
    EXPECT_EQ(&Outlets::Rank(), &outlets);
    EXPECT_NE(GameData::Player(), nullptr);
    EXPECT_TRUE(BattleMgr::Exists());
    EXPECT_EQ(platform::FrameClock::Inst().FrameCount(), 1);
  }
  // Closing the inner scope must bring the second world back, not leave the first one current.
  EXPECT_EQ(GameData::Player(), nullptr);
}

}  // namespace
}  // namespace pelto
