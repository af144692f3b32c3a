// One frame of a battle-like screen (~300 objects: pictures, Latin and
// Chinese texts, bars, a rotated hand of cards, a clipped list) drawn at
// 540 x 960 with SDL's software renderer, the case of a machine without a GPU.
// Target: under 8 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/SdlImage.h"
#include "platform/sdl/TreeDrawer.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"

namespace {

using namespace pelto;
using platform::sdl::SdlImage;

// A picture with soft alpha edges and a gradient, like a card or an icon.
std::shared_ptr<platform::Asset> Picture(int w, int h, Uint8 hue) {
  auto s = platform::sdl::NewArgbSurface(w, h);
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes and may include padding after the last pixel, so the row offset is
    // added to a byte pointer before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      // Distance to the nearest border, 0 on the outermost pixels. Alpha climbs 0, 32, 64 up to
      // 224 at distance 7 and is 255 from there inwards; the switch at 8 matters because 8 * 32 =
      // 256 no longer fits the 8-bit alpha field.
      int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      Uint32 a = edge >= 8 ? 255 : static_cast<Uint32>(edge * 32);
      // Packed as ARGB: red is the constant hue, green grows to the right and blue downwards.
      // Dividing by the full width keeps each value under 255, for example 63 * 255 / 64 = 251 in
      // the last column of an icon.
      row[x] = (a << 24) | (static_cast<Uint32>(hue) << 16) | (static_cast<Uint32>(x * 255 / w) << 8) |
               static_cast<Uint32>(y * 255 / h);
    }
  }
  auto asset = std::make_shared<platform::Asset>();
  asset->kind = platform::Asset::Kind::Texture;
  asset->width = w;
  asset->height = h;
  asset->handle = std::make_shared<SdlImage>(std::move(s));
  return asset;
}

// Creates a child, places it and hands it to the parent. The returned pointer owns nothing: the
// local shared pointer ends here, so the object lives on only through the parent's hold on it.
template <class T>
T* Add(ui::GComponent& parent, float x, float y, float w, float h) {
  auto o = std::make_shared<T>();
  o->SetXY(x, y);
  o->SetSize(w, h);
  parent.AddChild(o);
  return o.get();
}

ui::GImage* Image(ui::GComponent& p, const std::shared_ptr<platform::Asset>& pic, float x, float y, float w, float h) {
  auto* img = Add<ui::GImage>(p, x, y, w, h);
  img->SetTexture(pic);
  return img;
}

ui::GTextField* Text(ui::GComponent& p, const std::string& s, float x, float y, float w, float h, int size,
                     bool wrap = false) {
  auto* t = Add<ui::GTextField>(p, x, y, w, h);
  t->SetFontSize(size);
  t->SetTextColor({255, 255, 255, 255});
  t->SetSingleLine(!wrap);
  t->SetText(s);
  return t;
}

// The counter points at a text inside the tree under root, so it may be used only while that tree
// is alive.
struct Scene {
  std::shared_ptr<ui::GComponent> root = std::make_shared<ui::GComponent>();
  ui::GTextField* counter = nullptr;
  int objects = 0;
};

// Counts the object itself plus, for a component, all its descendants, so containers add to the
// total as well as the pictures and texts in them.
int Count(ui::GObject& o) {
  int n = 1;
  if (auto* c = dynamic_cast<ui::GComponent*>(&o))
    for (int i = 0; i < c->NumChildren(); ++i) n += Count(*c->GetChildAt(i));
  return n;
}

// Builds the whole screen in 1080 x 1920 units, twice the size of the target it is drawn to. Each
// kind of picture is made once and shared by the images that show it, so the scene has many
// objects but only six textures. The background is added first and the floating numbers last.
Scene BuildBattleScreen() {
  Scene sc;
  ui::GComponent& root = *sc.root;
  root.SetSize(1080, 1920);
  auto bg = Picture(1080, 1920, 40), cell = Picture(240, 240, 90), mon = Picture(200, 200, 200),
       card = Picture(220, 320, 150), icon = Picture(64, 64, 250), head = Picture(180, 180, 120);
  Image(root, bg, 0, 0, 1080, 1920);
  // Top frame.
  auto* top = Add<ui::GGraph>(root, 0, 0, 1080, 140);
  top->DrawRect(1080, 140, 2, {200, 180, 120, 255}, {20, 16, 30, 220});
  Image(root, icon, 30, 40, 64, 64);
  Text(root, "Gold 1250", 110, 50, 250, 50, 40);
  Text(root, "第 3 层  Layer 3", 400, 50, 320, 50, 40);
  sc.counter = Text(root, "Score 0", 780, 50, 280, 50, 40);
  // The 4 x 4 grid: a cell picture, a monster, its numbers and its hit-point bar.
  auto grid = std::make_shared<ui::GComponent>();
  grid->SetXY(60, 240);
  grid->SetSize(960, 960);
  root.AddChild(grid);
  for (int i = 0; i < 16; ++i) {
    auto cellComp = std::make_shared<ui::GComponent>();
    // Column from the remainder, row from the integer division, which must happen before the cast:
    // cell 6 lands at x 480, y 240.
    cellComp->SetXY(static_cast<float>(i % 4) * 240, static_cast<float>(i / 4) * 240);
    cellComp->SetSize(240, 240);
    grid->AddChild(cellComp);
    Image(*cellComp, cell, 0, 0, 240, 240);
    Image(*cellComp, mon, 20, 10, 200, 200);
    Image(*cellComp, icon, 176, 8, 56, 56);  // intent or lock marker
    Text(*cellComp, std::to_string(3 + i % 5), 10, 180, 60, 50, 36)->SetStroke(3, {0, 0, 0, 255});
    Text(*cellComp, std::to_string(1 + i % 3), 170, 180, 60, 50, 36)->SetStroke(3, {0, 0, 0, 255});
    Text(*cellComp, i % 2 ? "哥布林" : "Goblin", 40, 10, 160, 40, 30);
    auto* bar = Add<ui::GProgressBar>(*cellComp, 20, 220, 200, 16);
    bar->SetMax(20);
    // Fills run from 5 of 20 in the first cell to a full 20 of 20 in the sixteenth, so the bars
    // differ in length.
    bar->SetValue(5 + i);
  }
  // Bottom frame: portrait, hit points, attack and armour, treasures list.
  Image(root, head, 30, 1260, 180, 180);
  auto* hp = Add<ui::GProgressBar>(root, 230, 1270, 500, 40);
  hp->SetMax(40);
  hp->SetValue(31);
  hp->SetTitleType(ui::ProgressTitle::ValueAndMax);
  Text(root, "攻击 5", 230, 1330, 200, 50, 36);
  Text(root, "护甲 3", 450, 1330, 200, 50, 36);
  auto list = std::make_shared<ui::GComponent>();
  list->SetXY(760, 1260);
  list->SetSize(300, 200);
  // The 24 rows reach down to 23 * 70 + 64 = 1674 in a window 200 high. Rows 0 and 1 fit, row 2
  // (140 to 204) is cut at the edge, and the rest lie outside, which gives clipping real work.
  list->SetClipChildren(true);
  root.AddChild(list);
  for (int i = 0; i < 24; ++i) {
    auto item = std::make_shared<ui::GComponent>();
    item->SetXY(0, static_cast<float>(i) * 70);
    item->SetSize(300, 64);
    list->AddChild(item);
    Image(*item, icon, 0, 0, 64, 64);
    Text(*item, "宝物 Treasure " + std::to_string(i), 72, 12, 220, 40, 28);
  }
  // The hand: five cards fanned out, each rotated about its bottom centre.
  for (int i = 0; i < 5; ++i) {
    auto c = std::make_shared<ui::GComponent>();
    c->SetSize(220, 320);
    c->SetPivot(0.5f, 1.0f, true);
    c->SetXY(220 + static_cast<float>(i) * 160, 1880);
    // Angles go -16, -8, 0, 8, 16, so the middle card stands upright.
    c->SetRotation(static_cast<float>(i - 2) * 8);
    root.AddChild(c);
    Image(*c, card, 0, 0, 220, 320);
    Text(*c, "火球 Fireball", 10, 20, 200, 40, 28)->SetAlign(ui::AlignType::Center);
    // The one text built with wrapping on; it mixes Chinese, Latin and colour markup in a box 188
    // wide.
    Text(*c, "造成 [color=#ff4040]6[/color] 点伤害，打开一格。Deals 6 damage.", 16, 180, 188, 120, 22, true);
    Text(*c, std::to_string(i + 1), 10, 10, 40, 40, 32)->SetStroke(2, {0, 0, 0, 255});
  }
  // The role's buffs: icons with their turn counts.
  for (int i = 0; i < 12; ++i) {
    auto buff = std::make_shared<ui::GComponent>();
    // Two rows of six: buff 7 sits at x 314, y 1484.
    buff->SetXY(230 + static_cast<float>(i % 6) * 84, 1400 + static_cast<float>(i / 6) * 84);
    buff->SetSize(80, 80);
    root.AddChild(buff);
    Image(*buff, icon, 8, 8, 64, 64);
    Text(*buff, std::to_string(i + 1), 50, 44, 30, 36, 26)->SetStroke(2, {0, 0, 0, 255});
  }
  // Floating numbers over the grid.
  for (int i = 0; i < 8; ++i) {
    auto* t = Text(root, "-" + std::to_string(7 + i), 150 + static_cast<float>(i) * 100, 700, 100, 60, 48);
    // Replaces the white that Text has just set.
    t->SetTextColor({255, 80, 60, 255});
    t->SetStroke(3, {0, 0, 0, 255});
    t->SetAlpha(0.8f);
  }
  // Counted last, once the tree is complete; the root itself is included.
  sc.objects = Count(root);
  return sc;
}

// Measures the steady state: the scene is built and drawn once before timing, and afterwards a
// single text differs from frame to frame.
void BM_DrawFrame540x960(benchmark::State& state) {
  // Set before anything touches SDL, so that no display is needed. The final 1 overwrites a value
  // already in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Scene sc = BuildBattleScreen();
  platform::sdl::FontLibrary fonts;
  platform::sdl::OffscreenTarget target(540, 960);
  // The painter draws through the target's renderer and the drawer through the painter and fonts.
  // Declared in this order, they are destroyed in reverse, each user before what it uses.
  platform::sdl::Painter painter(target.Renderer());
  platform::sdl::TreeDrawer drawer(painter, fonts);
  auto lb = platform::sdl::Letterbox::Fit(540, 960);
  drawer.DrawFrame(*sc.root, lb);  // first frame fills the caches
  int frame = 0;
  for (auto _ : state) {
    // One text changes every frame, as a score or a timer would.
    sc.counter->SetText("Score " + std::to_string(frame++));
    drawer.DrawFrame(*sc.root, lb);
  }
  state.counters["objects"] = sc.objects;
  state.counters["strings"] = static_cast<double>(painter.Texts().Size());
}
BENCHMARK(BM_DrawFrame540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A popup scaling in (0.5 to 1 over 12 frames, as dialogs open): every text
// and picture changes size each frame.
void BM_ScaleInFrame540x960(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Scene sc = BuildBattleScreen();
  auto popup = std::make_shared<ui::GComponent>();
  popup->SetSize(1080, 1920);
  popup->SetPivot(0.5f, 0.5f);
  // The scene's root becomes a child of the popup, so scaling the popup about its centre resizes
  // everything below it.
  popup->AddChild(sc.root);
  platform::sdl::FontLibrary fonts;
  platform::sdl::OffscreenTarget target(540, 960);
  platform::sdl::Painter painter(target.Renderer());
  platform::sdl::TreeDrawer drawer(painter, fonts);
  auto lb = platform::sdl::Letterbox::Fit(540, 960);
  int frame = 0;
  for (auto _ : state) {
    // Thirteen steps from 0.5 to 1: frame 0 gives 0.5, frame 6 gives 0.75, frame 12 gives 1, and
    // frame 13 starts again at 0.5.
    float k = 0.5f + 0.5f * static_cast<float>(frame++ % 13) / 12.0f;
    popup->SetScale(k, k);
    drawer.DrawFrame(*popup, lb);
  }
  // An average over the frames drawn. No frame is drawn before the loop, so the first one's work
  // is included.
  state.counters["rasterised/frame"] = benchmark::Counter(static_cast<double>(painter.Texts().Rasterised()) / frame);
}
BENCHMARK(BM_ScaleInFrame540x960)->Unit(benchmark::kMillisecond);

// The first frame of a screen: every string rasterised, every texture made.
void BM_FirstFrame540x960(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Scene sc = BuildBattleScreen();
  platform::sdl::FontLibrary fonts;
  platform::sdl::OffscreenTarget target(540, 960);
  auto lb = platform::sdl::Letterbox::Fit(540, 960);
  for (auto _ : state) {
    // Painter and drawer are made anew in each pass, so nothing they cached earlier helps the next
    // frame; their construction and destruction are timed too. Fonts and target stay outside the
    // loop and are reused.
    platform::sdl::Painter painter(target.Renderer());
    platform::sdl::TreeDrawer drawer(painter, fonts);
    drawer.DrawFrame(*sc.root, lb);
  }
}
BENCHMARK(BM_FirstFrame540x960)->Unit(benchmark::kMillisecond);

}  // namespace
