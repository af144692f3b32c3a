#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The tests' own checks must not vanish in a release build.
#ifdef NDEBUG
#error "tests are compiled with assertions on: see PELTO_TEST_ASSERTS in tests/CMakeLists.txt"
#endif

namespace pelto::test {

struct DriverResult {
  int exitCode = -1;
  std::vector<nlohmann::ordered_json> lines;  // every stdout line, parsed
  std::string out;                            // stdout as it was
  // The lines holding member `key`, in order.
  std::vector<nlohmann::ordered_json> With(const std::string& key) const;
  // The last state line (a line with "screen"), or null.
  nlohmann::ordered_json LastState() const;
};

// Runs build/bin/pelto-headless with `args` and the script text on standard
// input. A temporary --data folder is used unless args name one.
DriverResult RunDriver(const std::string& script, const std::vector<std::string>& args = {});
// The same in a network namespace of its own where the machine allows one
// (`unshare -rn`): nothing on loopback answers, so a leaderboard the
// developer runs on the default address cannot change what the run prints.
DriverResult RunDriverOffline(const std::string& script, const std::vector<std::string>& args = {});

// The built pelto-headless.
std::string HeadlessBin();

// The path of a fixture folder under tests/fixtures.
std::string Fixture(const std::string& name);

// A fresh empty temporary folder, removed when the object dies.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace pelto::test
