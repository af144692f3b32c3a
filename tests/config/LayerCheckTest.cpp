#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TableFixture.h"
#include "battle/LayerCheck.h"
#include "platform/Errors.h"

namespace pelto::test {
namespace {

using nlohmann::ordered_json;

class LayerCheckTest : public TableTest {
 protected:
  // The shipped tables a layer check reads, copied into dir_ and used from there.
  void SetUp() override {
    TableTest::SetUp();
    for (const char* name : {"battle", "Skill", "monster", "element"}) Write(name, Shipped(name));
    platform::Assets::Inst().SetConfigOverride(dir_.Path());
  }
  static ordered_json Shipped(const std::string& table) {
    std::ifstream in(platform::Assets::DefaultRoot() + "/Config/" + table + ".json");
    return ordered_json::parse(in);
  }
  void Write(const std::string& table, const ordered_json& rows) {
    std::ofstream(dir_.Path() + "/" + table + ".json") << rows.dump();
  }
  static std::string CheckError(int layer) {
    try {
      LayerCheck::Check(layer, 0, 0);
    } catch (const platform::ContentError& e) {
      return e.what();
    }
    return "";
  }

  TempDir dir_;
};

// A layer that passed is checked again once its tables are read anew: the
// pass is not carried over to other tables.
TEST_F(LayerCheckTest, APassedLayerIsCheckedAgainAgainstTablesReadAnew) {
  ASSERT_EQ(CheckError(1), "");
  ASSERT_EQ(CheckError(1), "") << "a second entry of the same layer";

  ordered_json battle = Shipped("battle");
  for (auto& r : battle)
    if (r["id"] == 1) r["moncount"] = 16;  // with the exits and elements, more units than cells
  Write("battle", battle);
  Cfg().ResetForTests();

  std::string error = CheckError(1);
  EXPECT_NE(error.find("layer 1 cannot be generated: table battle"), std::string::npos) << error;
  EXPECT_EQ(CheckError(2), "") << "the other layers still pass";
}

}  // namespace
}  // namespace pelto::test
