#pragma once
#include <memory>
#include <string>
#include <vector>

#include "FreshWorld.h"
#include "app/AppMain.h"

namespace pelto::test {

// The game model in-process for a test, in a world of its own: the managers
// `startUp` registers (the rules' alone by default: no screens, silent
// outlets; a test of the whole game passes AppMain::StartUp) over a fixture's
// tables, a data folder of the test's own, a seeded random source, a new
// profile, and the event names and log lines recorded from here on. Stop()
// drops the world, so the next test begins clean.
class ModelTestEnv {
 public:
  using StartUp = void (AppMain::*)();
  void Start(const std::string& fixture, const std::string& dataDir, unsigned seed,
             StartUp startUp = &AppMain::StartRules);
  void Stop();
  std::vector<std::string> events;

 private:
  std::unique_ptr<FreshWorld> world_;
};

}  // namespace pelto::test
