// The shell's commands: start, seed, speed, state, events, logs, frames, run, quit.
#include "Driver.h"

#include "app/GameRoot.h"
#include "app/GameSettings.h"
#include "app/RandomUtil.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"

namespace pelto::headless {
namespace {

std::int64_t Now() { return platform::FrameClock::Inst().FrameCount(); }

void Frames(Driver& d, const Args& a) {
  int n = Driver::IntIn(a, 1, "frame count", 0, 100000000);
  // A drawn frame is as many steps as the animation speed.
  d.AdvanceTo(Now() + static_cast<std::int64_t>(n) * platform::FrameClock::Inst().Speed());
}

// Idle frames are jumped over: the game's idleness changes only on a frame
// where something falls due, and those are all stepped.
void Run(Driver& d, const Args& a) {
  int limit = a.size() > 1 ? Driver::IntIn(a, 1, "frame limit", 0, 100000000) : 100000;
  const std::int64_t end = Now() + limit;
  while (Now() < end) {
    if (d.Idle()) return;
    d.SkipIdle(end);
    if (Now() < end) d.StepFrame();
  }
  if (!d.Idle()) throw CommandError("run: still playing after " + std::to_string(limit) + " frames");
}

void Logs(Driver& d, const Args&) {
  Json lines = Json::array();
  for (auto& l : platform::Log::TakeCaptured())
    lines.push_back(Json{{"level", l.level == platform::Log::Level::Info ? "info" : "error"}, {"text", l.text}});
  d.Print(Json{{"logs", lines}});
}

void Events(Driver& d, const Args&) {
  Json names = DispatchedEvents();
  DispatchedEvents().clear();
  d.Print(Json{{"events", names}});
}

Registrar reg([](Registry& r) {
  r.AddCommand("start", {[](Driver& d, const Args&) {
                           if (d.Started()) return;  // runs at most once
                           d.EnsureStarted();
                         },
                         false});
  r.AddCommand("seed", {[](Driver&, const Args& a) {
                          RandomUtil::Seed(static_cast<std::uint32_t>(Driver::IntIn(a, 1, "seed", 0, INT32_MAX)));
                        },
                        false});
  // The settings' animation speed: 1, 2 or 4 steps a frame (kept in the prefs).
  r.AddCommand("speed", {[](Driver&, const Args& a) {
                           int n = Driver::IntIn(a, 1, "speed", 1, 4);
                           if (n == 3) throw CommandError("speed: expected 1, 2 or 4");
                           GameSettings::SetSpeed(n);
                         },
                         true});
  r.AddCommand("quit", {[](Driver&, const Args&) {}, false});
  r.AddCommand("logs", {Logs, false});
  r.AddCommand("events", {Events, false});
  r.AddCommand("frames", {Frames, true});
  r.AddCommand("run", {Run, true});
  r.AddCommand("state", {[](Driver& d, const Args&) { d.Print(d.StateLine()); }, true});
});

}  // namespace
}  // namespace pelto::headless
