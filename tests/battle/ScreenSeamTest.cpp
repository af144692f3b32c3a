// The rules reach screens, sound, analytics and the leaderboard only through
// the seam: with a ScreenRecorder and recording outlets in place of the view
// manager and the real outlets, a battle's screens arrive as typed requests.
#include <gmock/gmock.h>

#include <algorithm>

#include "InProcessBattle.h"
#include "battle/BattleData.h"
#include "battle/Outlets.h"
#include "battle/RunFlow.h"
#include "battle/ScreenRecorder.h"
#include "items/RoleExData.h"
#include "platform/WorldPtr.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {

using ::testing::ElementsAre;

// Stands in for three outlets at once and writes each call as a line of text into one list, which
// keeps their order across outlets. FailedBattle(0, 1), for example, becomes "failed 0 1".
struct RecordedOutlets : SoundOutlet, AnalyticsOutlet, RankOutlet {
  std::vector<std::string> calls;
  void PlayEffectById(int id) override { calls.push_back("sound " + std::to_string(id)); }
  void FailedBattle(int level, int layer) override {
    calls.push_back("failed " + std::to_string(level) + " " + std::to_string(layer));
  }
  void ReportRun() override { calls.push_back("report"); }
};

// The recorder and outlets are registered in the battle's own world, which
// drops them with it.
class ScreenSeam : public InProcessBattle {
 protected:
  // Registers after the base SetUp, so the requests made while the battle started are not recorded
  // and the first one a test sees is its own.
  void SetUp() override {
    InProcessBattle::SetUp();
    Screens::Register(&screens);
    Outlets::SetSound(&outlets);
    Outlets::SetAnalytics(&outlets);
    Outlets::SetRank(&outlets);
  }
  // Names the recorded requests in the order they came, including views hidden since; ShownViews
  // gives only those still up.
  std::vector<std::string> Asked() const {
    std::vector<std::string> names;
    for (const auto& r : screens.Requests()) names.push_back(ViewOf(r));
    return names;
  }

  ScreenRecorder screens;
  RecordedOutlets outlets;
};

TEST_F(ScreenSeam, ADeathWithARebirthAsksForRebornThenDeclinedForDeadThenConfirmedForMain) {
  role->Exdata->RebornCount = 1;
  role->Attr.SetAttr(AttrConst::Hp, 2, false);  // the end of the turn costs 3
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  EXPECT_THAT(Asked(), ElementsAre("Reborn"));
  // The rebirth is spent when it is offered, not when the player answers, so declining does not
  // give it back.
  EXPECT_EQ(role->Exdata->RebornCount, 0);
  EXPECT_THAT(screens.ShownViews(), ElementsAre("Reborn"));

  RunFlow::DeclineReborn();
  // The clock is not stepped after declining: the death screen is asked for within the call
  // itself.
  EXPECT_THAT(Asked(), ElementsAre("Reborn", "Dead"));
  EXPECT_THAT(screens.ShownViews(), ElementsAre("Dead")) << "the rebirth offer is hidden";
  // Searched for rather than compared as a whole list, because sounds may be recorded around it.
  EXPECT_NE(std::find(outlets.calls.begin(), outlets.calls.end(), "failed 0 1"), outlets.calls.end());

  // Cleared so that the exact match below covers only what confirming the death causes.
  outlets.calls.clear();
  RunFlow::ConfirmDead();
  EXPECT_THAT(Asked(), ElementsAre("Reborn", "Dead", "Main"));
  EXPECT_THAT(screens.ShownViews(), ElementsAre("Main"));
  EXPECT_THAT(outlets.calls, ElementsAre("report"));
}

TEST_F(ScreenSeam, OpeningACellPlaysItsSoundAndTappingAShownMonsterAsksForItsTip) {
  BattleData& b = *BattleMgr::Inst().Bdata;
  // Finds the first closed cell that is not locked, or -1 if none is left. It searches afresh on
  // each call, since opening a cell changes the closed list.
  auto closed = [&] {
    auto it = std::find_if(b.CloseList.begin(), b.CloseList.end(), [&](int cell) { return !b.IsLocked(cell); });
    return it == b.CloseList.end() ? -1 : *it;
  };
  // A monster counts only if it is shown and its cell is open; using a closed cell would open it
  // instead of asking for the tip.
  auto shownMonster = [&]() -> WorldPtr<MonsterData> {
    for (auto& m : b.MonList)
      if (m->IsShow && !b.IsClosed(m->PosIndex)) return m;
    return nullptr;
  };
  int cell = closed();
  ASSERT_NE(cell, -1) << "the fixture's first layer has a closed cell";
  // The first use of a closed cell opens it; line by line, the checks below separate that from the
  // tap on an open one.
  b.UseGrid(cell);
  EXPECT_FALSE(b.IsClosed(cell));
  EXPECT_EQ(std::count(outlets.calls.begin(), outlets.calls.end(), "sound 21"), 1);
  EXPECT_TRUE(screens.Requested<screen::MonTip>().empty()) << "opening a cell shows no tip";

  while (!shownMonster() && closed() != -1) b.UseGrid(closed());
  auto mon = shownMonster();
  ASSERT_NE(mon, nullptr) << "the fixture's first layer has a monster";
  // Takes away the requests made while cells were opened, so that the single tip counted below
  // comes from the tap.
  screens.TakeRequests();
  b.UseGrid(mon->PosIndex);
  auto tips = screens.Requested<screen::MonTip>();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0].monster, mon) << "the tip is of the tapped monster itself";
  EXPECT_THAT(screens.ShownViews(), ElementsAre("MonTip"));
}

}  // namespace
}  // namespace pelto
