// What the player may do outside the role's own turn: no card is played while
// the monsters act, and a dead role takes no input until its screen is
// answered; the battle stops where the role fell.
#include <algorithm>

#include "../battle/InProcessBattle.h"
#include "app/GameRoot.h"
#include "battle/BattleData.h"
#include "battle/BattleRound.h"
#include "battle/Screens.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "platform/WorldPtr.h"
#include "platform/ui/Controller.h"
#include "platform/ui/DragDropManager.h"
#include "platform/ui/GRoot.h"
#include "profile/PlayerInfo.h"
#include "ui/battle/BattleDownFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/CardCom.h"
#include "ui/battle/CardItem.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/screens/ViewManager.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {

// The whole game with its screens, so the hand's view is there to be clicked.
class TurnInput : public InProcessBattle {
 protected:
  void StartGame() override {
    GameRoot::OnCreate();
    // The UI root is the process's: panels an earlier test left on it go.
    ui::GRoot::Inst().Reset();
  }
  static ViewManager& Panels() { return *AppMain::Inst().ViewMgr(); }
  // Frames until the battle stands at `step`; false when it never does.
  bool StepUntil(int step) {
    for (int i = 0; i < 2000; ++i) {
      if (BattleMgr::Inst().StepIndex() == step) return true;
      platform::FrameClock::Inst().Step();
    }
    return false;
  }
  bool Logged(const std::string& text) {
    for (auto& l : platform::Log::TakeCaptured())
      if (l.text.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<WorldPtr<CardData>>& Hand() { return role->Exdata->HandCardList; }
  // Opens the first monster's cell, so a card may target it; its cell.
  int RevealAMonster() {
    auto& mons = BattleMgr::Inst().Bdata->MonList;
    if (mons.empty()) return -1;
    auto mon = mons[0];
    BattleMgr::Inst().ClickGrid(mon->PosIndex);
    RunUntilIdle();
    return mon->IsShow ? mon->PosIndex : -1;
  }
  bool InHand(const WorldPtr<CardData>& card) { return std::find(Hand().begin(), Hand().end(), card) != Hand().end(); }
  CardCom* HandView() {
    auto* panel = Panels().GetView<BattlePanel>("Battle");
    return panel && panel->DownFrame ? panel->DownFrame->Hand() : nullptr;
  }
  void SetUp() override {
    InProcessBattle::SetUp();
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
    platform::Log::TakeCaptured();
  }
  void TearDown() override {
    platform::Log::SetCapture(false);
    platform::Log::SetEcho(true);
    InProcessBattle::TearDown();
  }
};

TEST_F(TurnInput, AHandCardIsNeitherPlayedNorLiftedWhileTheMonstersAct) {
  int cell = RevealAMonster();
  ASSERT_GE(cell, 0);
  ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
  ASSERT_TRUE(StepUntil(StepConst::MonAct));
  auto card = CardData::CreateById(101);
  ASSERT_TRUE(RoleExUtils::AddHandCard(card));

  CardFuns::ShowCardeRange(card);
  EXPECT_EQ(CardFuns::curCard(), nullptr);
  EXPECT_FALSE(CardFuns::ClickGrid(cell));
  EXPECT_TRUE(InHand(card)) << "the card was played";
  EXPECT_TRUE(Logged("card play refused: not the role's turn"));

  CardCom* hand = HandView();
  ASSERT_NE(hand, nullptr);
  ASSERT_FALSE(hand->Cards().empty());
  hand->clickCard(hand->Cards().back(), 0);
  EXPECT_FALSE(CardDragMgr::Inst().Dragging()) << "the hand follows the finger in the monsters' turn";
  EXPECT_EQ(hand->CurCardItem(), nullptr);
}

TEST_F(TurnInput, InTheRolesTurnTheSameCardIsPlayed) {
  int cell = RevealAMonster();
  ASSERT_GE(cell, 0);
  auto card = CardData::CreateById(101);
  ASSERT_TRUE(RoleExUtils::AddHandCard(card));
  CardFuns::ShowCardeRange(card);
  EXPECT_EQ(CardFuns::curCard(), card);
  EXPECT_TRUE(CardFuns::ClickGrid(cell));
  EXPECT_FALSE(InHand(card));
  EXPECT_FALSE(Logged("card play refused"));
}

TEST_F(TurnInput, TheRunsOwnRoleShowsItsPortraitEvenWhenTheProfileHasNotUnlockedIt) {
  GameData::Player()->OpenRoleList.clear();  // a run started before its role was bought (a test set-up, an old save)
  Panels().DisposeView("Battle");
  Screens::Request(screen::Battle{});
  auto* panel = Panels().GetView<BattlePanel>("Battle");
  ASSERT_TRUE(panel && panel->DownFrame);
  RoleHeadItem* head = panel->DownFrame->Head();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetController("c2")->SelectedIndex(), 0) << "the open look";
  EXPECT_FALSE(head->GetChild("headloader")->Icon().empty()) << "the portrait";
}

class DeadRole : public TurnInput {
 protected:
  void SetUp() override {
    TurnInput::SetUp();
    role->Exdata->RebornCount = 1;
    role->Attr.SetAttr(AttrConst::Hp, 2, false);  // the end of the turn costs 3
    ASSERT_TRUE(BattleMgr::Inst().PressEndRound());
    RunUntilIdle();
    ASSERT_TRUE(role->Attr.IsDead);
  }
};

TEST_F(DeadRole, TheBattleStopsWhereTheRoleFellAndOnlyTheRebirthScreenWaits) {
  int step = BattleMgr::Inst().StepIndex();
  int round = BattleMgr::Inst().Round->CurRound;
  for (int i = 0; i < 600; ++i) platform::FrameClock::Inst().Step();
  EXPECT_EQ(BattleMgr::Inst().StepIndex(), step);
  EXPECT_EQ(BattleMgr::Inst().Round->CurRound, round);
  EXPECT_NE(step, StepConst::RoleAct) << "the machine went on to a role's turn behind the offer";
  EXPECT_TRUE(Panels().IsShown("Reborn"));
}

TEST_F(DeadRole, TapsCardsAndTheEndButtonAreRefused) {
  auto closed = BattleMgr::Inst().Bdata->CloseList;
  auto card = CardData::CreateById(101);
  RoleExUtils::AddHandCard(card);
  size_t hand = Hand().size();
  for (int cell = 0; cell < 16; ++cell) BattleMgr::Inst().ClickGrid(cell);
  CardFuns::ShowCardeRange(card);
  for (int cell = 0; cell < 16; ++cell) EXPECT_FALSE(CardFuns::ClickGrid(cell));
  BattleMgr::Inst().SetEndBtnEnabled(true);
  EXPECT_FALSE(BattleMgr::Inst().PressEndRound());
  RunUntilIdle();
  EXPECT_EQ(BattleMgr::Inst().Bdata->CloseList, closed) << "a tap opened a cell";
  EXPECT_EQ(Hand().size(), hand) << "a card was played";
  EXPECT_TRUE(Logged("card play refused: the role is dead"));

  role->Exdata->SetSoul(role->Exdata->SoulMax());
  role->Exdata->StrikeKillSkill();
  EXPECT_EQ(role->Exdata->KillSkill, nullptr) << "a dead role struck with its kill skill";
}

}  // namespace
}  // namespace pelto
