#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelto {
class CardShowPanel;
class ScreenRecorder;
}  // namespace pelto

namespace pelto::platform {
class HttpClient;
}

namespace pelto::headless {

using Json = nlohmann::ordered_json;
using Args = std::vector<std::string>;

// A command that cannot run: printed as {"error":...,"line":N}, exit status 1.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver;

// Names of the events the current world dispatched since the last `events` command.
std::vector<std::string>& DispatchedEvents();

// One command of the script language. `needsStart` runs the start-up first
// when it has not run yet.
struct Command {
  std::function<void(Driver&, const Args&)> run;
  bool needsStart = true;
};

// Adds members to the state line. Contributors run in ascending order; a later
// one may add members to objects an earlier one made.
struct StateContributor {
  int order;
  std::function<void(Json&)> fill;
};

// Registration from any file of the driver library (linked whole, so static
// registrars are kept): a command word, a state contributor, an idle probe.
class Registry {
 public:
  static Registry& Inst();
  void AddCommand(const std::string& word, Command c) { commands[word] = std::move(c); }
  void AddState(int order, std::function<void(Json&)> fill) { state.push_back({order, std::move(fill)}); }
  // `run` stops when every probe says the game waits for the player.
  void AddIdleProbe(std::function<bool()> idle) { idleProbes.push_back(std::move(idle)); }

  std::map<std::string, Command> commands;
  std::vector<StateContributor> state;
  std::vector<std::function<bool()>> idleProbes;
};

struct Registrar {
  template <typename F>
  explicit Registrar(F f) {
    f(Registry::Inst());
  }
};

class Driver {
 public:
  // Parses the arguments, runs the script or the check in a world of its own
  // that talks to the network through `http`; returns the exit status.
  int Main(int argc, char** argv, std::unique_ptr<platform::HttpClient> http);
  // Runs one script line in the current world: -1 to go on, else the exit
  // status it ends the script with (0 after `quit`, 1 or 2 after an error line).
  int RunLine(const std::string& line);
  // Records the names of the events dispatched, for `events`.
  static void ObserveEvents();

  // Writes one JSON line to standard output and flushes it.
  void Print(const Json& j);
  void EnsureStarted();
  bool Started() const { return started_; }
  void MarkStarted() { started_ = true; }
  Json StateLine() const;
  bool Idle() const;
  // Advances one frame of game time (one 1/60 s step, whatever the
  // animation speed: the frames commands multiply by it).
  void StepFrame();
  // Jumps over the frames before the next one on which anything falls due,
  // not past frame `limit` (nothing with --no-skip).
  void SkipIdle(std::int64_t limit);
  // Runs up to frame `frame`: idle frames jumped over, or each stepped with --no-skip.
  void AdvanceTo(std::int64_t frame);

  // The window's time demo plays a script through these (with --no-skip):
  // `stepFrame` runs one whole window frame (input, game time, drawing) in
  // place of the bare step, and `onWorld` sets up the window's backends in the script's world
  // before the first command.
  std::function<void()> stepFrame;
  std::function<void()> onWorld;

  // The views without a panel (and the waiting card choice), or null before
  // start; with --no-screen every view, none of them built.
  static ScreenRecorder* Recorder();
  // The card-show screen while it waits for a pick, or null.
  static CardShowPanel* CardPicker();
  // The battle in progress ends with its views, as the game menu's save and
  // quit leaves it, so the next battle starts on panels of its own.
  static void LeaveBattle();

  static int Int(const Args& a, size_t i, const char* what);
  static int IntIn(const Args& a, size_t i, const char* what, int lo, int hi);

  int scriptLine = 0;

 private:
  int RunScript(std::istream& in);
  int Check();
  bool started_ = false;
  bool noScreen_ = false;
  bool noSkip_ = false;
};

}  // namespace pelto::headless
