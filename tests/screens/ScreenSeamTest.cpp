// The view manager's side of the seam: a typed request opens the panel of its
// view with the shipped packages; a view without a panel class is recorded; a
// tip becomes a floating notice.
#include <gmock/gmock.h>

#include "ScreenTestEnv.h"
#include "battle/Screens.h"
#include "platform/ui/GTextField.h"
#include "profile/GameData.h"
#include "ui/screens/BaseUIConfig.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/TipDialog.h"

namespace pelto::test {
namespace {

using ::testing::ElementsAre;

class ScreenSeamTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BaseUIConfig::Init();
    GameData::CreateUser();
  }
};

TEST_F(ScreenSeamTest, TheRulesRequestsReachTheViewManagerWhichOpensPanelsAndRecordsTheRest) {
  ASSERT_EQ(Screens::Get(), &Views()) << "start-up hands the rules the view manager";

  Screens::Request(screen::Main{});
  EXPECT_NE(dynamic_cast<MainPanel*>(Views().FindView("Main")), nullptr);
  EXPECT_FALSE(Views().Recorder().HasView("Main")) << "a view with a panel class is not recorded";

  Screens::Request(screen::LayerEnd{LayerEndOffer{{1101, 1102, 1103}, {6002}}});
  EXPECT_THAT(Views().ShownViews(), ElementsAre("Main", "LayerEnd"));
  const auto* offer = Views().Recorder().Last<screen::LayerEnd>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->offer.cards, (std::vector<int>{1101, 1102, 1103}));
  EXPECT_EQ(offer->offer.treasures, std::vector<int>{6002});

  Screens::Hide<screen::Main>();
  Screens::Hide<screen::LayerEnd>();
  EXPECT_TRUE(Views().ShownViews().empty());
  EXPECT_TRUE(Views().HasView("LayerEnd")) << "hidden, still kept with its data";
  Screens::Dispose<screen::LayerEnd>();
  EXPECT_FALSE(Views().HasView("LayerEnd"));
}

TEST_F(ScreenSeamTest, ATipRequestFloatsTheNoticeAndOpensNoView) {
  Screens::Request(screen::Tip{"Take a treasure first"});
  TipDialog* tip = nullptr;
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = 0; i < root.NumChildren() && !tip; ++i) tip = dynamic_cast<TipDialog*>(root.GetChildAt(i));
  ASSERT_NE(tip, nullptr);
  auto* text = tip->GetChild<ui::GTextField>("tip");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "Take a treasure first");
  EXPECT_TRUE(Views().ShownViews().empty());
  EXPECT_TRUE(Views().Recorder().Requests().empty());
}

}  // namespace
}  // namespace pelto::test
