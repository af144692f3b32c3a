// `shot FILE [W H]`: the current screen drawn off-screen with SDL's software
// renderer (no display needed) and written as a PNG, 540 x 960 unless a size
// is given. `uishow PKG COMPONENT` puts a component of a UI package on top of
// the screen (full-screen), so a package can be looked at without a game screen.
// `overflow` lists the texts drawn larger than their boxes.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Driver.h"
#include "platform/Errors.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIPackage.h"

namespace pelto::headless {
namespace {

using platform::sdl::FontLibrary;
using platform::sdl::Letterbox;
using platform::sdl::OffscreenTarget;
using platform::sdl::Painter;
using platform::sdl::TreeDrawer;

void Shot(Driver&, const Args& a) {
  if (a.size() < 2 || a[1].empty()) throw CommandError("shot: a file name is needed");
  int w = 540, h = 960;
  if (a.size() > 2) {
    w = Driver::IntIn(a, 2, "width", 16, 4096);
    h = Driver::IntIn(a, 3, "height", 16, 4096);
  }
  try {
    static FontLibrary fonts;  // faces stay open between shots
    OffscreenTarget target(w, h);
    Painter painter(target.Renderer());
    TreeDrawer drawer(painter, fonts);
    const auto& cfg = ui::UIConfig::Inst();
    drawer.DrawFrame(ui::GRoot::Inst(), Letterbox::Fit(w, h, 1, cfg.designWidth, cfg.designHeight));
    std::string error;
    if (!target.SavePng(a[1], error)) throw CommandError("shot: cannot write " + a[1] + ": " + error);
  } catch (const platform::ContentError& e) {
    throw CommandError(std::string("shot: ") + e.what());
  }
}

// The names from the screen root down to `obj`, joined by "/".
std::string PathOf(const ui::GObject& obj) {
  std::string path = obj.name;
  for (const ui::GObject* p = obj.Parent(); p && p != &ui::GRoot::Inst(); p = p->Parent()) path = p->name + "/" + path;
  return path;
}

// `overflow`: the screen drawn as `shot` draws it; every shown text that
// came out larger than its box, with the box and the size it took.
void Overflow(Driver& d, const Args&) {
  static FontLibrary fonts;
  std::vector<ui::TreeDrawer::Overflow> found;
  try {
    OffscreenTarget target(540, 960);
    Painter painter(target.Renderer());
    TreeDrawer drawer(painter, fonts);
    drawer.ReportOverflows(&found);
    const auto& cfg = ui::UIConfig::Inst();
    drawer.DrawFrame(ui::GRoot::Inst(), Letterbox::Fit(540, 960, 1, cfg.designWidth, cfg.designHeight));
  } catch (const platform::ContentError& e) {
    throw CommandError(std::string("overflow: ") + e.what());
  }
  Json list = Json::array();
  for (const auto& o : found)
    list.push_back(Json{{"path", PathOf(*o.text)},
                        {"text", o.text->Text()},
                        {"box", {std::lround(o.text->Width()), std::lround(o.text->Height())}},
                        {"drawn", {std::lround(o.w), std::lround(o.h)}}});
  d.Print(Json{{"overflow", list}});
}

void UiShow(Driver&, const Args& a) {
  if (a.size() < 3) throw CommandError("uishow: a package and a component are needed");
  try {
    if (!ui::UIPackage::AddPackage("GameUI/" + a[1])) throw CommandError("uishow: no UI package " + a[1]);
  } catch (const platform::ContentError& e) {
    throw CommandError(std::string("uishow: ") + e.what());
  }
  auto obj = ui::UIPackage::CreateObject(a[1], a[2]);
  if (!obj) throw CommandError("uishow: package " + a[1] + " has no component " + a[2]);
  ui::GRoot& root = ui::GRoot::Inst();
  obj->SetSize(root.Width(), root.Height());
  root.AddChild(obj);
}

Registrar reg([](Registry& r) {
  r.AddCommand("shot", {Shot, true});
  r.AddCommand("uishow", {UiShow, true});
  r.AddCommand("overflow", {Overflow, true});
});

}  // namespace
}  // namespace pelto::headless
