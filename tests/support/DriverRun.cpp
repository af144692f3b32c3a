/*
 * Runs the headless binary through a shell and turns its standard output into parsed JSON lines.
 * Both public runners hand RunDriverAs a command prefix, the script and the arguments; it stores
 * the script in a temporary folder, reads the output to its end and then collects the exit status.
 * DriverResult's queries filter the parsed lines afterwards.
 */
#include "DriverRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelto::test {
namespace fs = std::filesystem;

namespace {
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    // A single quote cannot be escaped inside single quotes, so the string is closed, an escaped
    // quote added and the string reopened: it's becomes 'it'\''s'.
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}
}  // namespace

std::vector<nlohmann::ordered_json> DriverResult::With(const std::string& key) const {
  std::vector<nlohmann::ordered_json> out;
  for (auto& l : lines)
    if (l.is_object() && l.contains(key)) out.push_back(l);
  return out;
}

nlohmann::ordered_json DriverResult::LastState() const {
  auto states = With("screen");
  return states.empty() ? nlohmann::ordered_json() : states.back();
}

namespace {
DriverResult RunDriverAs(const std::string& prefix, const std::string& script, const std::vector<std::string>& args) {
  TempDir dir;
  std::string scriptPath = dir.Path() + "/script.txt";
  // The unnamed stream closes at the end of this statement, so the whole script is on disk before
  // the driver opens it.
  std::ofstream(scriptPath) << script;
  std::string cmd = prefix + Quote(HeadlessBin());
  for (auto& a : args) cmd += " " + Quote(a);
  cmd += " --script " + Quote(scriptPath) + " 2>/dev/null";
  DriverResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream ss(r.out);
  std::string line;
  while (std::getline(ss, line)) {
    if (line.empty()) continue;
    // With exceptions off, a line that is not JSON becomes a discarded value: it keeps its place
    // in lines, and With passes over it.
    r.lines.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
  }
  return r;
}
}  // namespace

DriverResult RunDriver(const std::string& script, const std::vector<std::string>& args) {
  return RunDriverAs("", script, args);
}

DriverResult RunDriverOffline(const std::string& script, const std::vector<std::string>& args) {
  // Probed once per process, as the answer holds for all later calls.
  static const bool isolated = std::system("unshare -rn true >/dev/null 2>&1") == 0;
  return RunDriverAs(isolated ? "unshare -rn " : "", script, args);
}

std::string HeadlessBin() { return PELTO_HEADLESS_BIN; }

std::string Fixture(const std::string& name) { return std::string(PELTO_TEST_FIXTURES) + "/" + name; }

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "pelto-test-XXXXXX").string();
  // mkdtemp fills in the X's in place; on failure path_ stays empty and the destructor removes
  // nothing.
  if (mkdtemp(tmpl.data())) path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

}  // namespace pelto::test
