// The tips' side of the driver: `hold VIEW PATH` (a long press through the
// real touch dispatch: held for the long-press time, then released) and
// `guides` (the first-time hints now on screen, by id).
#include <cmath>

#include "Driver.h"
#include "app/AppMain.h"
#include "platform/FrameClock.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/InputSim.h"
#include "ui/battle/LongPressWatch.h"
#include "ui/screens/ViewManager.h"
#include "ui/tips/GuideItem.h"

namespace pelto::headless {
namespace {

constexpr int kFramesPerSecond = 60;

void Hold(Driver& d, const Args& a) {
  if (a.size() < 3) throw CommandError("hold: VIEW and PATH are needed");
  ViewManager* views = AppMain::Inst().ViewMgr();
  BasePanel* panel = views ? views->FindView(a[1]) : nullptr;
  if (!panel || !views->IsShown(a[1]) || !panel->ContentPane())
    throw CommandError("hold: view " + a[1] + " is not shown");
  auto keep = panel->Self();
  std::string why;
  ui::GObject* obj = ui::InputSim::Resolve(*panel->ContentPane(), a[2], why);
  if (!obj) throw CommandError("hold: " + why);
  ui::Vec2 at = ui::InputSim::CenterOf(*obj);
  ui::InputSim::TouchDown(at);
  int frames = static_cast<int>(std::ceil(LongPressWatch::Time * kFramesPerSecond)) + 1;
  // Held for the player's 0.7 s: the animation speed's steps per frame.
  for (int i = 0; i < frames * platform::FrameClock::Inst().Speed(); ++i) d.StepFrame();
  ui::InputSim::TouchUp(at);
}

void Guides(Driver& d, const Args&) {
  Json ids = Json::array();
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = 0; i < root.NumChildren(); ++i)
    if (auto* guide = dynamic_cast<GuideItem*>(root.GetChildAt(i))) ids.push_back(guide->Id());
  d.Print(Json{{"guides", ids}});
}

Registrar reg([](Registry& r) {
  r.AddCommand("hold", {Hold, true});
  r.AddCommand("guides", {Guides, true});
});

}  // namespace
}  // namespace pelto::headless
