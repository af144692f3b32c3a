// The recorder tells a shown view by its request type as it does by its name,
// and a built one by its name, through shows, hides, disposals and a tip
// (which opens no view), and a battle's clearing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/ScreenRecorder.h"
#include "battle/Screens.h"

namespace pelto::test {
namespace {

// By type and by name, for the views the steps touch and one they never do.
void ExpectShown(const ScreenRecorder& r, bool handBook, bool shop, bool dead, bool shopBuilt,
                 const std::string& step) {
  EXPECT_EQ(r.IsShown<screen::HandBook>(), handBook) << step;
  EXPECT_EQ(r.IsShown("HandBook"), handBook) << step;
  EXPECT_EQ(r.IsShown<screen::Shop>(), shop) << step;
  EXPECT_EQ(r.IsShown("Shop"), shop) << step;
  EXPECT_EQ(r.IsShown<screen::Dead>(), dead) << step;
  EXPECT_EQ(r.IsShown("Dead"), dead) << step;
  EXPECT_FALSE(r.IsShown<screen::Rank>()) << step;
  EXPECT_EQ(r.HasView("Shop"), shopBuilt) << step;
  EXPECT_EQ(r.Last<screen::Shop>() != nullptr, shopBuilt) << step;
  EXPECT_FALSE(r.HasView("Nowhere")) << step;
}

TEST(ScreenRecorder, TellsShownAndBuiltViewsByTypeAsByName) {
  struct Step {
    std::string what;
    std::function<void(ScreenRecorder&)> act;
    bool handBook, shop, dead, shopBuilt;
  };
  const std::vector<Step> steps = {
      {"nothing yet", [](ScreenRecorder&) {}, false, false, false, false},
      {"hand book shown", [](ScreenRecorder& r) { r.Show(screen::HandBook{}); }, true, false, false, false},
      {"shop shown over it", [](ScreenRecorder& r) { r.Show(screen::Shop{}); }, true, true, false, true},
      {"a tip", [](ScreenRecorder& r) { r.Show(screen::Tip{"no gold"}); }, true, true, false, true},
      {"hand book hidden", [](ScreenRecorder& r) { r.HideView("HandBook"); }, false, true, false, true},
      {"an unknown name hidden", [](ScreenRecorder& r) { r.HideView("Nowhere"); }, false, true, false, true},
      {"shop hidden, still built", [](ScreenRecorder& r) { r.HideView("Shop"); }, false, false, false, true},
      {"shop disposed", [](ScreenRecorder& r) { r.DisposeView("Shop"); }, false, false, false, false},
      {"shop shown again, dead too", [](ScreenRecorder& r) { r.Show(screen::Shop{}), r.Show(screen::Dead{}); }, false,
       true, true, true},
      {"hand book shown twice", [](ScreenRecorder& r) { r.Show(screen::HandBook{}), r.Show(screen::HandBook{}); }, true,
       true, true, true},
      {"hand book hidden once", [](ScreenRecorder& r) { r.HideView("HandBook"); }, false, true, true, true},
  };
  ScreenRecorder recorder(0);
  for (const auto& s : steps) {
    s.act(recorder);
    ExpectShown(recorder, s.handBook, s.shop, s.dead, s.shopBuilt, s.what);
  }
  EXPECT_EQ(recorder.ShownViews(), (std::vector<std::string>{"Shop", "Dead"})) << "bottom to top, each once";
}

// The battle's clearing disposes its views in one go; the menus' stay.
TEST(ScreenRecorder, ClearingABattleDisposesItsViewsAndKeepsTheMenus) {
  ScreenRecorder recorder(0);
  recorder.Show(screen::HandBook{});
  recorder.Show(screen::Shop{});
  recorder.HideView("Shop");
  recorder.Show(screen::Dead{});
  Screens::Register(&recorder);
  Screens::DisposeBattleViews();
  Screens::Unregister(&recorder);
  ExpectShown(recorder, true, false, false, false, "after the clearing");
  EXPECT_FALSE(recorder.HasView("Dead"));
  EXPECT_TRUE(recorder.HasView("HandBook"));
  EXPECT_EQ(recorder.ShownViews(), std::vector<std::string>{"HandBook"});
}

}  // namespace
}  // namespace pelto::test
