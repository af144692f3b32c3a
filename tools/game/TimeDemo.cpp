#include "TimeDemo.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "Driver.h"
#include "app/AppMain.h"
#include "platform/Audio.h"
#include "platform/FrameClock.h"
#include "platform/PictureCache.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlImage.h"
#include "platform/ui/InputSim.h"
#include "ui/screens/ViewManager.h"

namespace pelto {
namespace {

// Resident memory now, from /proc/self/statm (kept open: one read a frame).
long ResidentKb(int statm) {
  char buf[128];
  ssize_t n = statm >= 0 ? pread(statm, buf, sizeof buf - 1, 0) : -1;
  if (n <= 0) return 0;
  buf[n] = 0;
  long size = 0, resident = 0;
  if (std::sscanf(buf, "%ld %ld", &size, &resident) != 2) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakResidentKb() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

std::string TopView() {
  ViewManager* views = AppMain::Inst().ViewMgr();
  if (!views) return "-";
  auto shown = views->ShownViews();
  return shown.empty() ? "-" : shown.back();
}

}  // namespace

TimeDemo::TimeDemo(const std::string& logFile, Clock::time_point launch)
    : log_(logFile), launch_(launch), statm_(open("/proc/self/statm", O_RDONLY | O_CLOEXEC)) {}

TimeDemo::~TimeDemo() {
  log_ << "peak_rss_kb " << PeakResidentKb() << "\n";
  ui::InputSim::SetRoute(nullptr);
  platform::PictureCache::Inst().SetDecoder(nullptr, 0);  // loader threads end before SDL does
  loop_.reset();
  if (statm_ >= 0) close(statm_);
}

// In the script's world, before its first command: the window's backends as
// the game sets them up.
void TimeDemo::OpenWindow() {
  platform::sdl::SdlImage::InstallDecoder(GameLoop::kLoaderThreads);
  // A frame's cost, not the display's refresh: presenting does not wait.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  loop_ = std::make_unique<GameLoop>(false);
  platform::Audio::Inst().SetBackend(platform::sdl::SdlAudio::Open());
  log_ << "# renderer " << loop_->Window().RendererName() << "\n";
  ui::InputSim::SetRoute(
      [this](ui::InputSim::Phase phase, int id, ui::Vec2 at) { RouteTouch(static_cast<int>(phase), id, at.x, at.y); });
}

// A script's touch as the window would get it from the system: a mouse
// button or motion event at the window point over the design point.
void TimeDemo::RouteTouch(int phase, int touchId, float x, float y) {
  float px = 0, py = 0;
  loop_->Window().CurrentLetterbox().DesignToPoint(x, y, px, py);
  SDL_Event e{};
  auto phaseOf = static_cast<ui::InputSim::Phase>(phase);
  if (touchId != 0) {
    int ww = 1, wh = 1;
    loop_->Window().WindowSize(ww, wh);
    e.type = phaseOf == ui::InputSim::Phase::Down ? SDL_FINGERDOWN
             : phaseOf == ui::InputSim::Phase::Up ? SDL_FINGERUP
                                                  : SDL_FINGERMOTION;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = touchId;
    e.tfinger.x = px / static_cast<float>(ww);
    e.tfinger.y = py / static_cast<float>(wh);
  } else if (phaseOf == ui::InputSim::Phase::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(px + 0.5f);
    e.motion.y = static_cast<Sint32>(py + 0.5f);
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.type = phaseOf == ui::InputSim::Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(px + 0.5f);
    e.button.y = static_cast<Sint32>(py + 0.5f);
  }
  loop_->Input().Handle(e);
}

void TimeDemo::Frame() {
  Uint64 start = SDL_GetPerformanceCounter();
  FrameTimes t;
  std::optional<Clock::time_point> began;
  if (frame_ > 0) began = pacedAt_;
  // One game step a frame, as the driver steps without the window.
  if (!loop_->Frame([] { platform::FrameClock::Inst().Step(); }, t, began))
    throw headless::CommandError("the window was closed");
  // The script's commands since the last frame (a click and what it opens)
  // are what the game does inside a frame's update when the player taps.
  if (frame_ > 0)
    t.updateUs += static_cast<std::int64_t>((start - pacedUntil_) * 1000000 / SDL_GetPerformanceFrequency());
  if (++frame_ == 1) {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - launch_).count();
    log_ << "start_us " << us << "\nframe update_us draw_us present_us rss_kb view pictures_kb textures_kb\n";
  }
  log_ << frame_ << ' ' << t.updateUs << ' ' << t.drawUs << ' ' << t.presentUs << ' ' << ResidentKb(statm_) << ' '
       << TopView() << ' ' << platform::Assets::Inst().DecodedPictureBytes() / 1024 << ' '
       << loop_->Canvas().Images().Bytes() / 1024 << '\n';
  loop_->Pace(start);
  pacedUntil_ = SDL_GetPerformanceCounter();
  pacedAt_ = Clock::now();
}

int TimeDemo::Main(int argc, char** argv, Clock::time_point launch) {
  // The driver reads the script; the demo's own two options are taken out.
  std::vector<char*> args{argv[0]};
  std::string script, logFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--demo" || a == "--frame-log") && i + 1 >= argc) {
      std::cerr << "pelto: missing value after " << a << "\n";
      return 2;
    }
    if (a == "--demo") script = argv[++i];
    else if (a == "--frame-log") logFile = argv[++i];
    else args.push_back(argv[i]);
  }
  if (script.empty() || logFile.empty()) {
    std::cerr << "pelto: --demo SCRIPT and --frame-log FILE go together\n";
    return 2;
  }
  // Every frame is stepped and drawn: none is jumped over as idle.
  std::string scriptOpt = "--script", noSkip = "--no-skip";
  args.push_back(scriptOpt.data());
  args.push_back(script.data());
  args.push_back(noSkip.data());
  TimeDemo demo(logFile, launch);
  if (!demo.log_) {
    std::cerr << "pelto: cannot write " << logFile << "\n";
    return 2;
  }
  headless::Driver driver;
  driver.onWorld = [&demo] { demo.OpenWindow(); };
  driver.stepFrame = [&demo] { demo.Frame(); };
  return driver.Main(static_cast<int>(args.size()), args.data(), platform::MakeCurlHttpClient());
}

}  // namespace pelto
