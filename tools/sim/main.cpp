// pelto-sim: whole runs played by a bot over the rules alone, many at once,
// and the report of how they went (docs/sim.md).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "sim/SimBots.h"
#include "sim/SimReport.h"
#include "sim/SimRunMgr.h"

namespace pelto {
namespace {

// What the command line can set, with the defaults for what it leaves out. An empty json means
// that no JSON file is written.
struct Options {
  std::string role = "all", level = "all", bot = "greedy", json;
  std::uint32_t seed = 1;
  int runs = 100, threads = 1;
  bool skip = true, verbose = false;
};

// Exits with status 2 and never returns, which is why Number can end in a call to it without a
// return value.
[[noreturn]] void Usage(const std::string& why) {
  std::cerr << "pelto-sim: " << why << "\n"
            << "usage: pelto-sim [--role R|all] [--level L|all] [--seed S] [--runs N] [--threads T]\n"
            << "                 [--bot random|greedy] [--json FILE] [--assets DIR] [--config DIR] [--no-skip] "
               "[--verbose]\n";
  std::exit(2);
}

// Accepts a decimal only if the whole string is used and the value lies in lo..hi. For "12x" stol
// stops after two characters, so the string is refused; text that is no number, or too large for a
// long, makes stol throw and ends in Usage too.
long Number(const std::string& s, const char* what, long lo, long hi) {
  try {
    size_t used = 0;
    long v = std::stol(s, &used);
    if (used == s.size() && v >= lo && v <= hi) return v;
  } catch (const std::exception&) {
  }
  Usage(std::string("bad ") + what + ": " + s);
}

Options Parse(int argc, char** argv) {
  Options o;
  // Takes the loop's index by reference and moves it on, so the loop does not read an option's
  // value as the next option.
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) Usage(std::string("missing value after ") + argv[i]);
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--role") o.role = value(i);
    else if (a == "--level") o.level = value(i);
    else if (a == "--seed") o.seed = static_cast<std::uint32_t>(Number(value(i), "--seed", 0, UINT32_MAX));
    else if (a == "--runs") o.runs = static_cast<int>(Number(value(i), "--runs", 1, 100000000));
    else if (a == "--threads") o.threads = static_cast<int>(Number(value(i), "--threads", 1, 256));
    else if (a == "--bot") o.bot = value(i);
    else if (a == "--json") o.json = value(i);
    else if (a == "--assets") platform::Assets::Inst().SetRoot(value(i));
    else if (a == "--config") platform::Assets::Inst().SetConfigOverride(value(i));
    else if (a == "--no-skip") o.skip = false;
    else if (a == "--verbose") o.verbose = true;
    else Usage("unknown argument: " + a);
  }
  if (o.bot != "random" && o.bot != "greedy") Usage("--bot must be random or greedy, not " + o.bot);
  // Checked after the loop because --assets may stand anywhere among the arguments.
  if (!std::filesystem::is_directory(platform::Assets::Inst().Root()))
    Usage("asset folder not found: " + platform::Assets::Inst().Root());
  return o;
}

// Run i: the roles and difficulties asked for in turn, seed S + i.
std::vector<SimRunSetup> Specs(const Options& o, const std::vector<int>& allRoles) {
  std::vector<int> roles, levels;
  if (o.role == "all") roles = allRoles;
  else roles = {static_cast<int>(Number(o.role, "--role", 0, INT32_MAX))};
  if (o.level == "all") levels = {0, 1, 2};
  else levels = {static_cast<int>(Number(o.level, "--level", 0, 2))};
  // A role given by number must be one of those the rules know.
  if (std::find(allRoles.begin(), allRoles.end(), roles.front()) == allRoles.end()) Usage("no role " + o.role);
  std::vector<SimRunSetup> specs;
  for (int i = 0; i < o.runs; ++i) {
    int r = roles[i % roles.size()];
    // The level moves on after a full pass over the roles. With 2 roles and 3 levels, run 5 gets
    // role index 1 and level index 5 / 2 = 2, and run 6 starts again at the first pair.
    int l = levels[(i / roles.size()) % levels.size()];
    specs.push_back({r, l, o.seed + static_cast<std::uint32_t>(i)});
  }
  return specs;
}

// The bar on standard error, once a run of runs takes longer than a moment.
void DrawProgress(int done, int total, double seconds) {
  constexpr int kWidth = 40;
  int filled = total ? kWidth * done / total : kWidth;
  // The carriage return draws each bar over the last one, so the caller has to end the line when
  // the runs are over.
  std::fprintf(stderr, "\r[%s%s] %d/%d runs, %.1f s", std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), done, total, seconds);
  std::fflush(stderr);
}

int Main(int argc, char** argv) {
  Options o = Parse(argc, argv);
  platform::Log::SetEcho(o.verbose);
  std::vector<int> roles;
  int maxLayer = 0;
  {
    SimRunMgr probe;
    roles = probe.RoleIds();
    maxLayer = probe.MaxLayer();
  }
  std::vector<SimRunSetup> specs = Specs(o, roles);
  // Sized before any worker starts, so the vector does not reallocate while workers write to their
  // slots without a lock.
  std::vector<SimRunData> results(specs.size());
  std::atomic<size_t> next{0};
  std::atomic<int> done{0};
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };

  // Each worker plays one run at a time in its own world; a run's slot is its
  // own. The calling thread is the first worker and draws the bar between its
  // runs, so one worker starts no thread at all: a process with a single
  // thread counts its shared pointers without atomic instructions.
  bool drawn = false;
  double lastDrawn = 0;
  auto work = [&](bool drawsBar) {
    SimRunMgr mgr;
    mgr.SetSkip(o.skip);
    // fetch_add returns the value before the increment, so no two workers get the same run. A
    // worker stops at its first index past the end.
    for (size_t i; (i = next.fetch_add(1)) < specs.size();) {
      // The bot is made from the run's seed, not once per worker, because timing decides which
      // worker takes a run.
      auto bot = MakeBot(o.bot, specs[i].seed);
      results[i] = mgr.Play(specs[i], *bot);
      // Relaxed order is enough as this count only feeds the bar; the results themselves are
      // handed over by the joins.
      done.fetch_add(1, std::memory_order_relaxed);
      // The other workers leave at the first test and never touch lastDrawn or drawn, which have
      // no lock. The bar waits for the first second, then redraws at most every 0.1 s.
      if (!drawsBar || elapsed() < 1.0 || elapsed() - lastDrawn < 0.1) continue;
      lastDrawn = elapsed();
      DrawProgress(done.load(), static_cast<int>(specs.size()), lastDrawn);
      drawn = true;
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < o.threads; ++t) workers.emplace_back(work, false);
  work(true);
  for (auto& w : workers) w.join();
  double seconds = elapsed();
  if (drawn) {
    // The calling thread may run out of work before the others, so the last bar drawn can be short
    // of the total.
    DrawProgress(static_cast<int>(specs.size()), static_cast<int>(specs.size()), seconds);
    std::fputc('\n', stderr);
  }

  SimReport report(results, maxLayer);
  report.SetTimes(seconds, o.threads);
  std::cout << "bot " << o.bot << ", seeds " << o.seed << ".." << o.seed + specs.size() - 1 << "\n" << report.ToText();
  if (!o.json.empty()) {
    std::ofstream f(o.json);
    auto j = report.ToJson();
    j["bot"] = o.bot;
    j["seed"] = o.seed;
    j["skip"] = o.skip;
    f << j.dump(1) << "\n";
    // A file that failed to open is noticed here as well, since output to a failed stream does
    // nothing. The text report has been printed by then; only the exit status changes.
    if (!f) {
      std::cerr << "pelto-sim: cannot write " << o.json << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace pelto

int main(int argc, char** argv) { return pelto::Main(argc, argv); }
