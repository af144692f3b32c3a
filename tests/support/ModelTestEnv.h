#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FreshWorld.h"

namespace pelto::test {

// The game model in-process for a test, in a world of its own: the rules'
// managers (AppMain::StartRules: no screens, silent outlets) over a fixture's tables, a data folder of the test's own, a seeded
// random source, a new profile, and the event names and log lines recorded
// from here on. Stop() drops the world, so the next test begins clean.
class ModelTestEnv {
 public:
  void Start(const std::string& fixture, const std::string& dataDir, unsigned seed);
  void Stop();
  std::vector<std::string> events;

 private:
  std::unique_ptr<FreshWorld> world_;
};

}  // namespace pelto::test
