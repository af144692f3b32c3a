// The run from layer to layer at the model level: the win of a layer, going
// on with the reward, death with and without rebirths, the end of the game.
#include <nlohmann/json.hpp>

#include "ProfileTestBase.h"
#include "actions/RoleDeadAction.h"
#include "battle/BattleData.h"
#include "battle/GameManager.h"
#include "battle/LayerFlow.h"
#include "battle/RunFlow.h"
#include "battle/ScreenRecorder.h"
#include "battle/StepConst.h"
#include "items/RoleExData.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

class RunFlowTest : public ProfileTest {
 protected:
  // Gives the offer of the last LayerEnd screen. If none was shown the offer is empty, so the test
  // fails on its count of three cards instead of following a null pointer.
  static LayerEndOffer Offer(const ScreenRecorder& screens) {
    const auto* shown = screens.Last<screen::LayerEnd>();
    return shown ? shown->offer : LayerEndOffer{};
  }
};

// What winning one layer should bring; rebirthsGained is the change in RebornCount and not its
// total.
struct WinCase {
  int layer;
  int rebirthsGained;
  bool gameEnd;
};

TEST_F(RunFlowTest, EveryTenthLayerWonAddsARebirthAndTheLastEndsTheGame) {
  // 9 and 11 sit on either side of a tenth layer. 30 is a tenth layer too, but as the last one it
  // ends the game and adds no rebirth.
  const WinCase cases[] = {{9, 0, false}, {10, 1, false}, {11, 0, false}, {20, 1, false}, {30, 0, true}};
  for (auto& c : cases) {
    // The reference belongs to this pass's role. RunAt starts a new run each time, so it has to be
    // fetched again for each case.
    auto& ex = RunAt(c.layer);
    int before = ex.RebornCount;
    // The recorder is shared by the cases, so both screens are hidden first; otherwise one left
    // from an earlier win would still count as shown.
    Views().HideView("LayerEnd");
    Views().HideView("GameEnd");
    WinLayer();
    EXPECT_EQ(ex.RebornCount - before, c.rebirthsGained) << "layer " << c.layer;
    EXPECT_EQ(Views().IsShown("GameEnd"), c.gameEnd) << "layer " << c.layer;
    EXPECT_EQ(Views().IsShown("LayerEnd"), !c.gameEnd) << "layer " << c.layer;
    EXPECT_TRUE(ex.HandCardList.empty()) << "layer " << c.layer;  // the hand is discarded first
    BattleMgr::Dipose();
  }
}

TEST_F(RunFlowTest, TheOfferHoldsThreeCardsAndAtMostTreacountDistinctTreasures) {
  struct Case {
    int layer;
    size_t minTreasures, maxTreasures;
  };
  // Layer 3 asks for none; layer 4 for nine, of which three are eligible.
  for (auto& c : {Case{1, 1, 1}, Case{3, 0, 0}, Case{4, 1, 3}}) {
    RunAt(c.layer);
    ScreenRecorder screens;  // the offer as the rules send it
    Screens::Register(&screens);
    WinLayer();
    // `screens` lives only for this pass, so the fixture's recorder is registered again before it
    // is destroyed.
    Screens::Register(&Views());
    auto offer = Offer(screens);
    EXPECT_EQ(offer.cards.size(), 3u) << c.layer;
    EXPECT_GE(offer.treasures.size(), c.minTreasures) << c.layer;
    EXPECT_LE(offer.treasures.size(), c.maxTreasures) << c.layer;
    // adjacent_find sees only equal neighbours, so the copy is sorted first: 6, 2, 6 becomes 2, 6,
    // 6 and the pair is found. Reaching the end means no treasure is offered twice.
    auto sorted = offer.treasures;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << c.layer;
    BattleMgr::Dipose();
  }
}

TEST_F(RunFlowTest, TheNextButtonWarnsOnceOnlyWhenTreasuresAreLeftUntaken) {
  struct Case {
    bool offered, taken;
    std::vector<bool> presses;  // whether each press goes on
  };
  const Case cases[] = {
      {true, false, {false, true, true}},
      {true, true, {true}},
      {false, false, {true}},  // no treasure offered: the first press goes on
  };
  for (auto& c : cases) {
    // The gate remembers that it has warned, so each case needs a new one; the first case shows
    // that later presses then go on.
    RunFlow::NextGate gate;
    Logs();
    for (size_t i = 0; i < c.presses.size(); ++i) EXPECT_EQ(gate.Press(c.offered, c.taken), c.presses[i]) << i;
    EXPECT_EQ(Logs().find("tip: Take a treasure first") != std::string::npos, c.offered && !c.taken);
  }
}

TEST_F(RunFlowTest, TheRewardIsPaidOnlyWhenGoingOnAndTheNextLayerIsSaved) {
  auto& ex = RunAt(4);
  int reward = BattleMgr::Inst().Bdata->RewardGold();
  // With a reward of 0 the gold checks below would pass even if nothing were ever paid.
  ASSERT_GT(reward, 0);
  int gold = ex.Gold();
  WinLayer();
  EXPECT_EQ(ex.Gold(), gold);
  ASSERT_TRUE(RunFlow::NextLayer());
  EXPECT_EQ(GameData::Player()->Role->Exdata->Gold(), gold + reward);
  EXPECT_EQ(BattleMgr::Inst().Bdata->BattleLayer, 5);
  EXPECT_FALSE(Views().IsShown("LayerEnd"));
  // The test never saves by itself, so the text read here was written by NextLayer, and it must
  // already contain the new layer and the paid reward.
  Json saved = Json::parse(SavedText());
  EXPECT_EQ(saved["Player"]["Role"]["GameLayer"], 5);
  EXPECT_EQ(saved["Player"]["Role"]["Exdata"]["Gold"], gold + reward);
  BattleMgr::Dipose();
  EXPECT_FALSE(RunFlow::NextLayer());  // outside a battle: refused, logged
  EXPECT_NE(Logs().find("next layer: no battle"), std::string::npos);
}

TEST_F(RunFlowTest, ContinuingEntersTheSavedLayerAnew) {
  RunAt(7);
  BattleMgr::Inst().Bdata->CloseList.clear();  // this layer's state is not what comes back
  Restart();
  ASSERT_TRUE(RunFlow::ContinueRun());
  Settle(300);
  EXPECT_EQ(BattleMgr::Inst().Bdata->BattleLayer, 7);
  EXPECT_FALSE(BattleMgr::Inst().Bdata->CloseList.empty());
  GameData::Player()->ClearRole();
  EXPECT_FALSE(RunFlow::ContinueRun());
}

TEST_F(RunFlowTest, ADeathSpendsARebirthIfThereIsOneAndDecliningEndsTheRun) {
  for (int rebirths : {1, 0}) {
    auto& ex = RunAt(2);
    ex.RebornCount = rebirths;
    auto role = GameData::Player()->Role;
    // The hit points are set directly and not through a fight, so the death mark and the action
    // that handles a death are supplied by hand.
    role->Attr.SetAttr(AttrConst::Hp, 0, false);
    role->Attr.IsDead = true;
    RoleDeadAction::Create();
    Settle(300);
    // Both passes end at 0: a single rebirth is already spent while the Reborn screen waits for
    // its answer, and a count of 0 does not fall to -1.
    EXPECT_EQ(ex.RebornCount, 0) << rebirths;
    EXPECT_EQ(Views().IsShown("Reborn"), rebirths == 1) << rebirths;
    if (rebirths == 1) {
      RunFlow::DeclineReborn();
      EXPECT_FALSE(Views().IsShown("Reborn"));
    }
    EXPECT_TRUE(Views().IsShown("Dead")) << rebirths;
    Views().HideView("Dead");
    BattleMgr::Dipose();
  }
}

}  // namespace
}  // namespace pelto::test
