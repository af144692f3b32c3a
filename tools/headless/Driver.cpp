/*
 * Plays a scripted game without a window and reports in JSON lines on standard output. Main reads
 * the arguments, makes a world, and either checks the tables and screen bindings or feeds the
 * script line by line to RunLine, which looks up each command in the Registry. The registry is
 * filled by static registrars before Main runs, and the game itself starts only when the first
 * command that needs it comes up. Seed, data folder and clock must therefore be set before the
 * first line. Time moves only through the frame clock, by single steps or by jumps over idle
 * frames.
 */
#include "Driver.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "abilities/BuffCreater.h"
#include "abilities/SkillCreater.h"
#include "app/AppMain.h"
#include "app/EventNames.h"
#include "app/GEventCenter.h"
#include "app/GameRoot.h"
#include "app/RandomUtil.h"
#include "app/Util.h"
#include "battle/BattleMgr.h"
#include "battle/GameManager.h"
#include "battle/ScreenRecorder.h"
#include "battle/Screens.h"
#include "config/TableChecker.h"
#include "platform/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Errors.h"
#include "platform/FrameClock.h"
#include "platform/GameWorld.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "ui/screens/BindingCheck.h"
#include "ui/screens/CardShowPanel.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto::headless {
namespace fs = std::filesystem;

// Built on first use, because registrars in other source files run during static initialization in
// no fixed order between files.
Registry& Registry::Inst() {
  static Registry r;
  return r;
}

namespace {
// A type of its own for WorldLocal to look up, which ties the list to the current world.
struct Dispatched {
  std::vector<std::string> names;
};
}  // namespace

std::vector<std::string>& DispatchedEvents() { return WorldLocal<Dispatched>().names; }

namespace {
// Frame-time milliseconds from a fixed origin: ids and stamps replay exactly.
constexpr std::int64_t kClockOrigin = 1767225600000;  // 2026-01-01 00:00 UTC

// An empty path means the caller named a folder with --data, and that one is left in place.
struct TempDataDir {
  std::string path;
  ~TempDataDir() {
    if (path.empty()) return;
    // The error_code form reports a failed removal here instead of throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Cuts at any run of whitespace, with no quoting, so an argument cannot contain a space. Word 0 is
// the command and arguments start at 1; a blank line gives no words.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream ss(line);
  std::vector<std::string> words;
  std::string w;
  while (ss >> w) words.push_back(w);
  return words;
}

// Text that is not UTF-8 (a table's bad byte quoted in its error, a server's
// reply in a log line, a path) is printed with each bad piece as U+FFFD
// rather than refused.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// std::exit does not unwind the stack, so destructors of Main's locals do not run. Calls belong
// before the temporary folder exists, or it would stay behind.
[[noreturn]] void BadArgs(const std::string& why) {
  std::cout << Dump(Json{{"error", why}}) << std::endl;
  std::exit(2);
}
}  // namespace

void Driver::ObserveEvents() {
  // The list is looked up at each dispatch, not captured, so a name goes to the world current at
  // that moment. It grows until `events` clears it.
  EventCenter::Inst().SetObserver([](const std::string& name) { DispatchedEvents().push_back(name); });
}

void Driver::Print(const Json& j) { std::cout << Dump(j) << std::endl; }

int Driver::Int(const Args& a, size_t i, const char* what) {
  if (i >= a.size()) throw CommandError(std::string("missing ") + what);
  const std::string& s = a[i];
  try {
    size_t used = 0;
    long v = std::stol(s, &used);
    // "12x" converts only 2 of its 3 characters and is refused. The range test matters where long
    // is wider than int. The throw lands in the catch below, so all bad numbers get one message.
    if (used != s.size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument(s);
    return static_cast<int>(v);
  } catch (const std::exception&) {
    throw CommandError(std::string("bad number for ") + what + ": " + s);
  }
}

// Both bounds are allowed: with 1..4, a 5 gives "speed must be 1..4, not 5".
int Driver::IntIn(const Args& a, size_t i, const char* what, int lo, int hi) {
  int v = Int(a, i, what);
  if (v < lo || v > hi)
    throw CommandError(std::string(what) + " must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", not " +
                       a[i]);
  return v;
}

namespace {
// With --no-screen the rules' screen requests land here and no panel is ever
// built: the battle plays with no presentation at all.
struct NoScreens {
  // Set by EnsureStarted and read by Recorder() to choose between this recorder and the view
  // manager's.
  bool on = false;
  ScreenRecorder recorder;
};
}  // namespace

void Driver::EnsureStarted() {
  if (started_) return;
  // Set before OnCreate, so a nested call returns at once and a start-up that throws is not tried
  // again.
  started_ = true;
  GameRoot::OnCreate();
  if (!noScreen_) return;
  auto& bare = WorldLocal<NoScreens>();
  bare.on = true;
  if (ViewManager* views = AppMain::Inst().ViewMgr()) views->DisposeView("Main");
  // The recorder is registered by address, so it has to live in the world's storage and not on
  // this stack.
  Screens::Register(&bare.recorder);
}

CardShowPanel* Driver::CardPicker() {
  ViewManager* views = AppMain::Inst().ViewMgr();
  if (!views || !views->IsShown(ViewName::CardShow)) return nullptr;
  auto* panel = dynamic_cast<CardShowPanel*>(views->FindView(ViewName::CardShow));
  // The panel can be on screen without asking for a choice; only a pending pick counts.
  return panel && panel->Picking() ? panel : nullptr;
}

// The game manager's own clean-up comes first; the battle is disposed of directly only when there
// is no manager.
void Driver::LeaveBattle() {
  if (auto* game = AppMain::Inst().GameMgr()) game->ClearBattle();
  else if (BattleMgr::Exists()) BattleMgr::Dipose();
}

ScreenRecorder* Driver::Recorder() {
  // Tested first, since a view manager can exist under --no-screen too while requests go to the
  // bare recorder.
  if (auto& bare = WorldLocal<NoScreens>(); bare.on) return &bare.recorder;
  ViewManager* views = AppMain::Inst().ViewMgr();
  return views ? &views->Recorder() : nullptr;
}

void Driver::StepFrame() {
  // The hook replaces the bare step, so it has to advance the clock itself or the loop in
  // AdvanceTo would never end.
  if (stepFrame) return stepFrame();
  platform::FrameClock::Inst().Step();
}

void Driver::SkipIdle(std::int64_t limit) {
  if (!noSkip_) platform::FrameClock::Inst().SkipIdle(limit);
}

void Driver::AdvanceTo(std::int64_t frame) {
  if (!noSkip_) return platform::FrameClock::Inst().AdvanceTo(frame, true);
  while (platform::FrameClock::Inst().FrameCount() < frame) StepFrame();  // each through the window's frame too
}

// Stops at the first probe that says no, so later probes may not be called. With no probes the
// game counts as idle.
bool Driver::Idle() const {
  for (auto& probe : Registry::Inst().idleProbes)
    if (!probe()) return false;
  return true;
}

Json Driver::StateLine() const {
  auto contributors = Registry::Inst().state;
  // Sorts a copy, leaving the registry alone. Being stable, it keeps contributors of equal order
  // as they were registered.
  std::stable_sort(contributors.begin(), contributors.end(),
                   [](const StateContributor& a, const StateContributor& b) { return a.order < b.order; });
  Json j = Json::object();
  for (auto& c : contributors) c.fill(j);
  return j;
}

int Driver::RunLine(const std::string& line) {
  auto words = Split(line);
  if (words.empty() || words[0][0] == '#') return -1;
  auto& commands = Registry::Inst().commands;
  try {
    auto it = commands.find(words[0]);
    if (it == commands.end()) throw CommandError("unknown command: " + words[0]);
    // Inside the try, so a content error during start-up is reported against the line that caused
    // it.
    if (it->second.needsStart) EnsureStarted();
    it->second.run(*this, words);
    if (words[0] == "quit") return 0;
  } catch (const CommandError& e) {
    Print(Json{{"error", e.what()}, {"line", scriptLine}});
    return 1;
  } catch (const platform::ContentError& e) {
    Print(Json{{"error", e.what()}, {"line", scriptLine}});
    return 2;
  }
  return -1;
}

int Driver::RunScript(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the script file.
    ++scriptLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (int status = RunLine(line); status >= 0) return status;
  }
  return 0;
}

int Driver::Check() {
  try {
    // The check bypasses EnsureStarted and so does the start-up itself, unless the configuration
    // is already loaded.
    if (!AppMain::Inst().ConfigMgr()) AppMain::Inst().StartUp();
    auto problems = TableChecker::RunAll({SkillCreater::Traits, BuffCreater::Traits});
    // Every child, controller and transition the screens bind, in the UI packages.
    for (auto& p : BindingCheck::Run()) problems.push_back(p);
    for (auto& p : problems) std::cout << p << "\n";
    std::cout.flush();
    return problems.empty() ? 0 : 1;
  } catch (const platform::ContentError& e) {
    Print(Json{{"error", e.what()}});
    return 2;
  }
}

int Driver::Main(int argc, char** argv, std::unique_ptr<platform::HttpClient> http) {
  // The script's one game, on the network client given.
  GameWorld world;
  // Makes the world current for the rest of Main; the world-bound lookups below depend on it.
  GameWorld::Scope use(world);
  platform::Http::Install(std::move(http));
  std::string script, data;
  bool check = false;
  // Moves the loop's own index on, so the value is not read again as an option.
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) BadArgs(std::string("missing value after ") + argv[i]);
    return argv[++i];
  };
  // A separate flag, because 0 is a valid seed.
  bool seeded = false;
  std::uint64_t seed = 0;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets") platform::Assets::Inst().SetRoot(value(i));
    else if (a == "--config") platform::Assets::Inst().SetConfigOverride(value(i));
    else if (a == "--data") data = value(i);
    else if (a == "--script") script = value(i);
    else if (a == "--check") check = true;
    else if (a == "--verbose") verbose = true;
    else if (a == "--no-screen") noScreen_ = true;
    else if (a == "--no-skip") noSkip_ = true;
    else if (a == "--locale") platform::Device::SetPreferredLocale(value(i));
    else if (a == "--seed") {
      std::string s = value(i);
      try {
        size_t used = 0;
        seed = std::stoull(s, &used);
        if (used != s.size()) throw std::invalid_argument(s);
      } catch (const std::exception&) {
        BadArgs("bad --seed: " + s);
      }
      seeded = true;
    } else BadArgs("unknown argument: " + a);
  }
  // Checked after the loop, as the options may come in any order.
  if (!fs::is_directory(platform::Assets::Inst().Root()))
    BadArgs("asset folder not found: " + platform::Assets::Inst().Root());
  const auto& override = platform::Assets::Inst().ConfigOverride();
  if (!override.empty() && !fs::is_directory(override)) BadArgs("config folder not found: " + override);

  platform::Log::SetEcho(verbose);
  platform::Log::SetCapture(true);
  if (check) return Check();

  std::ifstream scriptFile;
  if (!script.empty()) {
    scriptFile.open(script);
    if (!scriptFile) BadArgs("cannot read script: " + script);
  }
  // Declared at this level so the folder lasts until the script has ended.
  TempDataDir temp;
  if (data.empty()) {
    std::string tmpl = (fs::temp_directory_path() / "pelto-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so tmpl must be a writable buffer.
    if (!mkdtemp(tmpl.data())) BadArgs("cannot make a temporary data folder");
    temp.path = data = tmpl;
  }
  platform::DataFolder::Set(data);
  if (seeded) RandomUtil::Seed(seed);
  // The clock follows game frames at 60 a second, not real time: frame 90 reads as the origin plus
  // 1500 ms.
  Util::SetClock(
      [] { return kClockOrigin + static_cast<std::int64_t>(platform::FrameClock::Inst().FrameCount() * 1000 / 60); });

  // Observing begins before the script, so start-up events are recorded as well.
  ObserveEvents();
  if (onWorld) onWorld();
  return script.empty() ? RunScript(std::cin) : RunScript(scriptFile);
}

}  // namespace pelto::headless
