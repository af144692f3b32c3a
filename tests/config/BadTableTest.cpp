#include <gtest/gtest.h>

#include <functional>

#include "TableFixture.h"
#include "platform/Errors.h"

namespace pelto::test {
namespace {

class BadTableTest : public TableTest {};

// The message of the ContentError that using the table throws ("" when none).
std::string LoadError(const ConfigMapBase& table) {
  try {
    table.Load();
  } catch (const platform::ContentError& e) {
    return e.what();
  }
  return "";
}

TEST_F(BadTableTest, EachFaultIsOneLineNamingTableFileAndPlace) {
  UseTables("config-bad");
  struct Case {
    ConfigMapBase* table;
    std::vector<std::string> parts;  // each must appear in the message
  };
  const std::string dir = Fixture("config-bad");
  const std::vector<Case> cases = {
      {&Cfg().CardConfig, {"table \"card\" (" + dir + "/card.json)", "bad JSON", "line 3, column 34"}},
      {&Cfg().LangConfig, {"table \"lang\"", "bad JSON", "line 1, column 1"}},
      {&Cfg().MonsterConfig, {"table \"monster\"", "expected an array of records, found an object"}},
      {&Cfg().BattleConfig, {"table \"battle\"", "record #2 is not an object but an array"}},
      {&Cfg().RoleConfig, {"record 1 field \"skill\": expected a list of integers, found the number 101"}},
      {&Cfg().SkillConfig,
       {"record 102 field \"name\": expected a string, found the number 7",
        "record 102 field \"parm\": item 1: expected an integer, found a string",
        "record 103 field \"tempid\": expected an integer, found a string",
        "record 103 field \"tickBy\": expected an integer, found the number 1.5",
        "record 103 field \"level\": expected an integer, found the number 3000000000",
        "record #4 field \"id\": expected an integer, found a string"}},
      {&Cfg().BuffConfig, {"table \"buff\": file not found", "buff.json in " + dir}},
      // Beyond a double: the reason comes from the parser's overflow (found by the tables fuzzer).
      {&Cfg().EquipConfig, {"table \"equip\"", "bad JSON", "number overflow", "1e999"}},
  };
  for (const Case& c : cases) {
    std::string msg = LoadError(*c.table);
    EXPECT_EQ(msg.find('\n'), std::string::npos) << msg;
    for (const std::string& part : c.parts)
      EXPECT_NE(msg.find(part), std::string::npos) << c.table->Name() << ": " << msg;
  }
}

TEST_F(BadTableTest, ATableThatFailsIsNeverHalfBuilt) {
  UseTables("config-bad");
  // Record 101 of the skill table is fine, but the table as a whole is not:
  // every use throws again rather than serving what was read before the fault.
  const std::vector<std::function<void()>> uses = {
      [] { Cfg().SkillConfig.Get(101); }, [] { Cfg().SkillConfig.Count(); }, [] { Cfg().SkillConfig.ContainsKey(101); },
      [] { Cfg().SkillConfig.Values(); }, [] { Cfg().SkillConfig.Keys(); },
  };
  for (auto& use : uses) EXPECT_THROW(use(), platform::ContentError);
  EXPECT_FALSE(Cfg().SkillConfig.IsBuilt());

  // A repaired file is read on the next use.
  UseTables("config-order");
  EXPECT_EQ(Cfg().SkillConfig.Count(), 1);
}

}  // namespace
}  // namespace pelto::test
