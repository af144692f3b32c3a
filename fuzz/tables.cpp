// The table loader and the checker behind `pelto-headless --check`: the first
// byte picks one of the eighteen tables, the rest replaces its file; the
// other tables are the shipped ones. A bad table may only throw ContentError.
#include <cstdint>
#include <filesystem>

#include "FuzzUtils.h"
#include "abilities/BuffCreater.h"
#include "abilities/SkillCreater.h"
#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "config/TableChecker.h"
#include "platform/Assets.h"
#include "platform/Errors.h"

using namespace pelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    fuzz::Quiet();
    AppMain::Inst().StartRules();
    platform::Assets::Inst().SetConfigOverride(fuzz::ScratchDir());
    return true;
  }();
  (void)started;
  if (size == 0) return 0;
  auto& cfg = *AppMain::Inst().ConfigMgr();
  auto tables = cfg.AllTables();
  ConfigMapBase* table = tables[data[0] % tables.size()];
  std::string file = fuzz::ScratchDir() + "/" + table->Name() + ".json";
  fuzz::WriteFile(file, data + 1, size - 1);
  table->ResetForTests();
  try {
    TableChecker::RunAll({SkillCreater::Traits, BuffCreater::Traits});
  } catch (const platform::ContentError&) {
  }
  std::filesystem::remove(file);
  table->ResetForTests();  // the next input starts from the shipped table
  return 0;
}
