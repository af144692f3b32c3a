// Frame update of a UI tree of 500 objects, headless: the timer service (tweens
// on a tenth of the objects, a looping transition per group) and then a walk
// of the whole tree reading what a renderer reads (global transform, alpha,
// grey look, draw order). Target: under 1 ms per frame.
#include <benchmark/benchmark.h>

#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTween.h"
#include "platform/ui/Transition.h"

namespace {

using namespace pelto::ui;

constexpr int kGroups = 10;
constexpr int kPerGroup = 49;  // + the group itself = 50; 10 groups = 500 objects

std::shared_ptr<GComponent> BuildTree() {
  auto screen = std::make_shared<GComponent>();
  screen->SetSize(1080, 1920);
  for (int g = 0; g < kGroups; ++g) {
    auto group = std::make_shared<GComponent>();
    group->name = "group" + std::to_string(g);
    group->SetXY(50.0f * g, 100.0f * g);
    group->SetSize(500, 400);
    group->SetPivot(0.5f, 0.5f);
    group->SetRotation(static_cast<float>(g));
    for (int i = 0; i < kPerGroup; ++i) {
      std::shared_ptr<GObject> o;
      if (i % 2) {
        auto t = std::make_shared<GTextField>();
        t->SetText("[color=#fdbe46]" + std::to_string(i) + "[/color] hp");
        o = t;
      } else {
        auto gr = std::make_shared<GGraph>();
        gr->SetShape(GraphShape::RoundRect);
        o = gr;
      }
      o->name = "o" + std::to_string(i);
      o->SetXY(static_cast<float>(i % 7) * 60, static_cast<float>(i / 7) * 50);
      o->SetSize(50, 40);
      group->AddChild(o);
    }
    std::vector<TransitionItem> items = {
        {0, "o0", TransitionProp::Alpha, {0, 0, 0, 0}, true, EaseType::Linear, ""},
        {0.5f, "o0", TransitionProp::Alpha, {1, 0, 0, 0}, true, EaseType::QuadOut, ""},
        {1, "o0", TransitionProp::Alpha, {0, 0, 0, 0}, false, EaseType::Linear, ""},
        {0, "o2", TransitionProp::Scale, {1, 1, 0, 0}, true, EaseType::BackOut, ""},
        {1, "o2", TransitionProp::Scale, {1.5f, 1.5f, 0, 0}, false, EaseType::Linear, ""},
    };
    group->AddTransition(std::make_unique<Transition>("t0", items))->Play(Transition::kForever, 0);
    screen->AddChild(group);
  }
  return screen;
}

void Walk(const GObject& o, float& sink) {
  if (!o.IsShown()) return;
  const Mat2D& m = o.GlobalTransform();
  sink += m.tx + o.GlobalAlpha() + (o.IsGrayedInTree() ? 1.0f : 0.0f);
  if (auto* c = dynamic_cast<const GComponent*>(&o))
    for (const GObject* child : c->ChildrenInDrawOrder()) Walk(*child, sink);
}

// Keeps a tenth of the objects tweening: a finished move starts the next.
void KeepTweening(GComponent& screen, int frame) {
  if (frame % 30 != 0) return;
  for (int g = 0; g < kGroups; ++g) {
    auto* group = static_cast<GComponent*>(screen.GetChildAt(g));
    for (int i = 1; i < kPerGroup; i += 10) {
      GObject* o = group->GetChildAt(i);
      GTween::Kill(o);
      float dx = (frame / 30) % 2 ? 40.0f : -40.0f;
      o->TweenMove({o->X() + dx, o->Y()}, 0.5f)->SetEase(EaseType::BackOut);
      o->TweenFade((frame / 30) % 2 ? 0.5f : 1.0f, 0.5f);
    }
  }
}

void BM_FrameUpdate500(benchmark::State& state) {
  pelto::GameWorld world;  // a clock at 0 and no timers or tweens
  pelto::GameWorld::Scope use(world);
  GRoot::Inst().Reset();
  auto screen = BuildTree();
  GRoot::Inst().AddChild(screen);
  int frame = 0;
  float sink = 0;
  for (auto _ : state) {
    KeepTweening(*screen, frame++);
    pelto::platform::FrameClock::Inst().Step();
    Walk(GRoot::Inst(), sink);
    benchmark::DoNotOptimize(sink);
  }
  state.counters["objects"] = 1 + kGroups * (kPerGroup + 1);
  state.counters["tweens"] = GTween::Count();
  GRoot::Inst().Reset();
}
BENCHMARK(BM_FrameUpdate500)->Unit(benchmark::kMicrosecond);

void BM_HitTest500(benchmark::State& state) {
  pelto::GameWorld world;
  pelto::GameWorld::Scope use(world);
  GRoot::Inst().Reset();
  auto screen = BuildTree();
  GRoot::Inst().AddChild(screen);
  float x = 0;
  for (auto _ : state) {
    x = x > 1000 ? 0 : x + 7;
    benchmark::DoNotOptimize(GRoot::Inst().HitTest({x, 900 - x / 2}));
  }
  GRoot::Inst().Reset();
}
BENCHMARK(BM_HitTest500)->Unit(benchmark::kMicrosecond);

}  // namespace
