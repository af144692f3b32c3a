#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Assets.h"

namespace pelto {
namespace {

// Every picture a shipped table names is shipped too (the art script draws
// them from the tables; a row added without re-running it shows nothing).
TEST(PicturesTest, EveryPictureTheTablesNameExists) {
  struct Source {
    const char* table;
    const char* field;
    const char* folder;
  };
  const Source sources[] = {
      {"monster", "image", "Monster/"},     {"element", "image", "Element/"},
      {"role", "image", "Role/"},           {"Skill", "icon", "Image/Skill/"},
      {"buff", "icon", "Image/Buff/"},      {"treasure", "image", "Image/Treasure/"},
      {"treasure", "image", "Image/Card/"}, {"killskill", "image", "Image/Kill/"},
  };
  auto& assets = platform::Assets::Inst();
  assets.SetRoot(platform::Assets::DefaultRoot());
  int checked = 0;
  for (const Source& s : sources) {
    std::ifstream in(platform::Assets::DefaultRoot() + "/Config/" + s.table + ".json");
    ASSERT_TRUE(in) << s.table;
    auto rows = nlohmann::json::parse(in);
    for (auto& row : rows) {
      if (!row.contains(s.field) || !row[s.field].is_string()) continue;
      std::string name = row[s.field];
      if (name.empty() || name == "0") continue;
      EXPECT_TRUE(assets.FindFile(s.folder + name))
          << s.table << " " << row["id"] << " " << s.field << ": no picture " << s.folder << name;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace pelto
