// The view manager's side of the seam: a typed request opens the panel of its
// view with the shipped packages; the recorder keeps a view without a panel; a
// tip becomes a floating notice; clearing a battle leaves none of its views behind.
#include <gmock/gmock.h>

#include "ScreenTestEnv.h"
#include "app/AppMain.h"
#include "battle/GameManager.h"
#include "battle/ScreenRecorder.h"
#include "battle/Screens.h"
#include "platform/ui/GTextField.h"
#include "profile/GameData.h"
#include "ui/screens/BaseUIConfig.h"
#include "ui/screens/LayerEndPanel.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/PanelTable.h"
#include "ui/screens/TipDialog.h"

namespace pelto::test {
namespace {

using ::testing::ElementsAre;

class ScreenSeamTest : public ScreenTest {
 protected:
  // The base goes first: it sets the test's own data folder, empties the toolkit and starts the
  // app, which would otherwise happen after the setup below.
  void SetUp() override {
    ScreenTest::SetUp();
    BaseUIConfig::Init();
    GameData::CreateUser();
  }
};

TEST_F(ScreenSeamTest, TheRulesRequestsReachTheViewManagerWhichOpensPanelsAndRecordsTheRest) {
  // Compares addresses: the rules must hold the very manager the app owns, or the requests below
  // would not show up in Views().
  ASSERT_EQ(Screens::Get(), &Views()) << "start-up hands the rules the view manager";

  Screens::Request(screen::Main{});
  // The cast checks two things at once, that the view exists and that it is of the right class;
  // either failure gives null.
  EXPECT_NE(dynamic_cast<MainPanel*>(Views().FindView("Main")), nullptr);
  EXPECT_FALSE(Views().Recorder().HasView("Main")) << "a view with a panel class is not recorded";

  // Three cards and one treasure, so that mixing up the two lists on the way to the panel would be
  // noticed.
  Screens::Request(screen::LayerEnd{LayerEndOffer{{1101, 1102, 1103}, {6002}}});
  auto* layerEnd = dynamic_cast<LayerEndPanel*>(Views().FindView("LayerEnd"));
  ASSERT_NE(layerEnd, nullptr) << "the request's data goes to the panel";
  EXPECT_EQ(layerEnd->CardIds(), (std::vector<int>{1101, 1102, 1103}));
  EXPECT_EQ(layerEnd->TreaIds(), std::vector<int>{6002});
  EXPECT_FALSE(Views().Recorder().HasView("LayerEnd"));

  Screens::Request(screen::MapSkillTip{7});
  EXPECT_THAT(Views().ShownViews(), ElementsAre("Main", "LayerEnd", "MapSkillTip"));
  EXPECT_FALSE(Views().Recorder().HasView("MapSkillTip"));

  // Hiding empties the list of shown views but keeps the objects; the calls to Dispose further
  // down are what removes them.
  Screens::Hide<screen::Main>();
  Screens::Hide<screen::LayerEnd>();
  Screens::Hide<screen::MapSkillTip>();
  EXPECT_TRUE(Views().ShownViews().empty());
  EXPECT_TRUE(Views().HasView("LayerEnd")) << "hidden, still kept with its data";
  EXPECT_TRUE(Views().HasView("MapSkillTip"));
  Screens::Dispose<screen::LayerEnd>();
  Screens::Dispose<screen::MapSkillTip>();
  EXPECT_FALSE(Views().HasView("LayerEnd"));
  EXPECT_FALSE(Views().HasView("MapSkillTip"));
}

// Every view the rules can ask for has its panel or waits for one; never both.
TEST_F(ScreenSeamTest, EachRequestedViewIsAPanelOrPendingAndNotBoth) {
  auto check = [](const char* view) {
    if (std::string(view).empty()) return;  // the tip
    // Two bools that must differ: a view with a panel that is also pending fails, and so does a
    // view with neither.
    bool panel = PanelTable::Find(view) != nullptr, pending = PanelTable::PendingViews().count(view) > 0;
    EXPECT_NE(panel, pending) << view
                              << (panel ? " has a panel and is still pending" : " has no panel and is not pending");
  };
  // Expands over the alternatives of the ScreenRequest variant at compile time, so a request type
  // added there is checked without a change here.
  [&]<size_t... I>(std::index_sequence<I...>) { (check(std::variant_alternative_t<I, ScreenRequest>::View), ...); }
  (std::make_index_sequence<std::variant_size_v<ScreenRequest>>());
  // The check above would also accept these as pending, so their panels are asked for by name.
  for (const char* v : {"Reborn", "Dead", "GameEnd", "Main", "Battle"}) EXPECT_NE(PanelTable::Find(v), nullptr) << v;
}

// Every view has its panel now; the recorder (what the driver's --no-screen
// uses) still keeps a request it is given, shown until disposed.
TEST_F(ScreenSeamTest, TheRecorderKeepsAViewWithoutAPanelUntilDisposed) {
  EXPECT_TRUE(PanelTable::PendingViews().empty()) << "no view waits for its panel";
  // A recorder of its own, apart from the one in the view manager, so the request is recorded
  // whether or not the view has a panel.
  ScreenRecorder recorder;
  recorder.Show(screen::HandBook{});
  EXPECT_THAT(recorder.ShownViews(), ElementsAre("HandBook"));
  EXPECT_NE(recorder.Last<screen::HandBook>(), nullptr);
  recorder.HideView("HandBook");
  EXPECT_TRUE(recorder.ShownViews().empty());
  EXPECT_TRUE(recorder.HasView("HandBook")) << "hidden, still kept";
  recorder.DisposeView("HandBook");
  EXPECT_FALSE(recorder.HasView("HandBook"));
}

// Opens a menu view and three views of a battle, then clears the battle and expects just the menu
// to be left.
TEST_F(ScreenSeamTest, ClearingTheBattleDisposesEveryViewItOpenedAndKeepsTheMenus) {
  Screens::Request(screen::Main{});
  Screens::Request(screen::MapSkillTip{7});
  Screens::Request(screen::CardGet{{101}});
  Screens::Request(screen::Dead{});
  // Stops the test if a view never opened, since the checks for its absence would then pass
  // without proving a thing.
  ASSERT_THAT(Views().ShownViews(), ElementsAre("Main", "MapSkillTip", "CardGet", "Dead"));
  AppMain::Inst().GameMgr()->ClearBattle();
  EXPECT_THAT(Views().ShownViews(), ElementsAre("Main"));
  // Asks HasView and not the shown list, because a view that was merely hidden would still be kept
  // with its old data.
  for (const char* v : {"MapSkillTip", "CardGet", "Dead"}) EXPECT_FALSE(Views().HasView(v)) << v;
}

TEST_F(ScreenSeamTest, ATipRequestFloatsTheNoticeAndOpensNoView) {
  Screens::Request(screen::Tip{"Take a treasure first"});
  TipDialog* tip = nullptr;
  ui::GRoot& root = ui::GRoot::Inst();
  // The notice hangs directly under the UI root and not among the views, so it is found by its
  // class; the loop stops at the first match.
  for (int i = 0; i < root.NumChildren() && !tip; ++i) tip = dynamic_cast<TipDialog*>(root.GetChildAt(i));
  ASSERT_NE(tip, nullptr);
  auto* text = tip->GetChild<ui::GTextField>("tip");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "Take a treasure first");
  EXPECT_TRUE(Views().ShownViews().empty());
  // The tip must not end up as a recorded request either, which the list of shown views alone
  // would not tell.
  EXPECT_TRUE(Views().Recorder().Requests().empty());
}

}  // namespace
}  // namespace pelto::test
