// The killing side: a saver is started, killed at a random moment during its
// saves, and the profile loaded; each load must give the last complete
// profile or the one before it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "CrashCampaign.h"

extern char** environ;

namespace pelto::crashsave {
namespace fs = std::filesystem;
namespace {

struct Saver {
  pid_t pid = -1;
  int out = -1;         // its standard output
  std::string pending;  // read but not yet split into lines

  // The next whole line, or empty at the end of its output.
  std::string Line() {
    for (;;) {
      auto nl = pending.find('\n');
      if (nl != std::string::npos) {
        std::string line = pending.substr(0, nl);
        pending.erase(0, nl + 1);
        return line;
      }
      char buf[4096];
      ssize_t n = ::read(out, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return {};
      pending.append(buf, static_cast<size_t>(n));
    }
  }
};

Saver Spawn(const std::string& dataDir) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t acts;
  posix_spawn_file_actions_init(&acts);
  posix_spawn_file_actions_adddup2(&acts, fds[1], STDOUT_FILENO);
  std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string mode = "saver";
  char* argv[] = {self.data(), mode.data(), const_cast<char*>(dataDir.c_str()), nullptr};
  Saver s;
  if (posix_spawn(&s.pid, self.c_str(), &acts, nullptr, argv, environ) != 0) s.pid = -1;
  posix_spawn_file_actions_destroy(&acts);
  ::close(fds[1]);
  s.out = fds[0];
  return s;
}

// The number after `word ` in a line, or nothing.
std::optional<int> Field(const std::string& line, const std::string& word) {
  if (line.rfind(word + " ", 0) != 0) return std::nullopt;
  return std::atoi(line.c_str() + word.size() + 1);
}

struct Tally {
  int kills = 0, atLast = 0, atUnreported = 0, atBefore = 0, atNone = 0, lost = 0;
  long saves = 0;
};

std::string Text(const std::optional<int>& n, const char* none) { return n ? std::to_string(*n) : std::string(none); }

// What the load after a kill may give. `last` is the last complete save:
// the profile the saver started from when one was on disk, then each save
// it reported; nothing when it started from an empty folder and reported no
// save. `first` is the counter of its first save.
struct KillOutcome {
  std::optional<int> last;
  int first = 0;

  // Counts the load into `t`; false when it is neither the last complete
  // profile nor the one before it.
  bool Judge(const std::optional<int>& loaded, Tally& t) const {
    if (!last) {
      // No profile was ever complete: nothing, or the first save when the
      // kill came between its rename and its report.
      if (!loaded) return ++t.atNone, true;
      if (*loaded == first) return ++t.atUnreported, true;
      return false;
    }
    // `last + 1` when the kill came between a rename and its report; the
    // one before `last` is `last - 1`.
    if (loaded == *last) return ++t.atLast, true;
    if (loaded == *last + 1) return ++t.atUnreported, true;
    if (loaded == *last - 1) return ++t.atBefore, true;
    return false;
  }
};

// One kill; false (with the reason on stderr) when a load broke the rule.
// `expected`: the previous load, which the saver must start from.
bool OneKill(const std::string& dataDir, std::mt19937& rng, int maxDelayUs, std::optional<int> expected, Tally& t,
             std::optional<int>& loaded) {
  Saver s = Spawn(dataDir);
  if (s.pid < 0) {
    std::cerr << "cannot start the saver\n";
    return false;
  }
  auto start = Field(s.Line(), "start");
  bool ok = start.has_value() && (!expected || *start == *expected);
  if (!ok) std::cerr << "the saver's own load disagrees with the previous load\n";
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayUs)(rng)));
  ::kill(s.pid, SIGKILL);
  // A fresh profile the saver made itself is not on disk until its first save.
  KillOutcome outcome{expected ? start : std::nullopt, start.value_or(0) + 1};
  for (std::string line; !(line = s.Line()).empty();) {
    if (auto n = Field(line, "saved")) {
      outcome.last = *n;
      ++t.saves;
    } else {
      std::cerr << "saver: " << line << "\n";
      ok = false;
    }
  }
  ::close(s.out);
  int status = 0;
  ::waitpid(s.pid, &status, 0);
  if (!WIFSIGNALED(status)) {
    std::cerr << "the saver ended before the kill (status " << status << ")\n";
    ok = false;
  }
  ++t.kills;
  loaded = LoadCounter(dataDir);
  if (outcome.Judge(loaded, t)) return ok;
  ++t.lost;
  std::cerr << "kill " << t.kills << ": last complete save " << Text(outcome.last, "none") << ", loaded "
            << Text(loaded, "nothing") << "\n";
  return false;
}

int MovedAside(const std::string& dataDir) {
  int n = 0;
  std::error_code ec;  // no folder when no save ever began
  for (auto& e : fs::directory_iterator(dataDir + "/Save", ec))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++n;
  return n;
}

}  // namespace

int KillMain(int kills, unsigned seed, int maxDelayUs, const std::string& dataDirArg) {
  std::string dataDir = dataDirArg;
  bool ownDir = dataDir.empty();
  if (ownDir) {
    std::string tmpl = (fs::temp_directory_path() / "pelto-crash-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
      std::cerr << "cannot make a temporary folder\n";
      return 2;
    }
    dataDir = tmpl;
  }
  std::mt19937 rng(seed);
  Tally t;
  std::optional<int> loaded;
  bool ok = true;
  auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < kills; ++i) ok = OneKill(dataDir, rng, maxDelayUs, loaded, t, loaded) && ok;
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  int aside = MovedAside(dataDir);
  std::ostringstream out;
  out << "kills " << t.kills << " (seed " << seed << ", " << secs << " s): " << (t.kills - t.lost)
      << " loads gave the last or the one-before-last complete profile, " << t.lost << " did not; " << t.atLast
      << " the last reported save, " << t.atUnreported << " a save completed but not yet reported, " << t.atBefore
      << " the one before, " << t.atNone << " nothing before the first save completed; " << t.saves
      << " saves completed; " << aside << " saves moved aside as unusable\n";
  std::cout << out.str();
  if (ok && ownDir) fs::remove_all(dataDir);
  if (!ok) std::cerr << "kept the folder " << dataDir << "\n";
  return ok ? 0 : 1;
}

}  // namespace pelto::crashsave
