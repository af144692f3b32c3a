#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "TableFixture.h"
#include "platform/Errors.h"

namespace pelto::test {
namespace {

using nlohmann::ordered_json;
constexpr int kIntMax = 2147483647;

class TableRangeTest : public TableTest {};

std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream ss(out);
  for (std::string line; std::getline(ss, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

ordered_json Shipped(const std::string& table) {
  std::ifstream in(platform::Assets::DefaultRoot() + "/Config/" + table + ".json");
  return ordered_json::parse(in);
}

ConfigMapBase& TableNamed(const std::string& name) {
  for (ConfigMapBase* t : AppMain::Inst().ConfigMgr()->AllTables())
    if (t->Name() == name) return *t;
  throw std::runtime_error("no table " + name);
}

std::string LoadError(const ConfigMapBase& table) {
  try {
    table.Load();
  } catch (const platform::ContentError& e) {
    return e.what();
  }
  return "";
}

// A huge count in one shipped record: the game refuses the table when it reads
// it (naming file, record and field) and --check reports the same problem as
// a line of its own, besides what the other checks make of the value.
TEST_F(TableRangeTest, ACountOutOfItsRangeIsRefusedAtLoadAndReportedByTheCheck) {
  struct Case {
    std::string table;
    int id;
    std::string field;
    ordered_json value;
    std::string problem;              // the reader's words, after "field": / "<field>:"
    std::vector<std::string> others;  // further lines --check prints for the value
  };
  const std::vector<Case> cases = {
      {"card", 1101, "num", kIntMax, "must be at most 99", {}},
      {"role", 1, "skill", {1101, kIntMax, 1148, 2}, "item 1: must be at most 99", {}},
      {"role", 1, "cardnum", 1000000, "must be at most 20", {}},
      {"role", 1, "hp", -5, "must be at least 1", {}},
      {"game", 1, "handcardmax", kIntMax, "must be at most 20", {}},
      {"game", 1, "monHpAdd", {60, kIntMax, 120}, "item 1: must be at most 10000", {}},
      {"game", 1, "guides", {1, 2, 3, 4, -kIntMax - 1}, "item 4: must be at least 0", {}},
      {"Skill", 4113, "parm", {kIntMax, 1}, "item 0: must be at most 1000000", {}},  // a draw
      {"monster", 101, "hp", kIntMax, "must be at most 1000000", {}},
      {"element", 4, "rate", kIntMax, "must be at most 10000", {}},
      {"battle", 1, "ele2", {0, kIntMax}, "item 1: must be at most 16", {}},
      {"battle",
       1,
       "moncount",
       kIntMax,
       "must be at most 16",
       {"battle 1 moncount: up to 2147483653 units (elements, shop and monsters) on a grid of 16 cells"}},
      {"battle",
       1,
       "treacount",
       kIntMax,
       "must be at most 20",
       {"battle 1 treacount: the layer end offers 2147483647 treasures but only 9 can be drawn on layer 1"}},
  };
  for (const Case& c : cases) {
    std::string tag = c.table + " " + std::to_string(c.id) + " " + c.field;
    TempDir dir;
    ordered_json rows = Shipped(c.table);
    for (auto& r : rows)
      if (r["id"] == c.id) r[c.field] = c.value;
    std::ofstream(dir.Path() + "/" + c.table + ".json") << rows.dump();

    platform::Assets::Inst().SetConfigOverride(dir.Path());
    std::string error = LoadError(TableNamed(c.table));
    std::string file = "table \"" + c.table + "\" (" + dir.Path() + "/" + c.table + ".json)";
    EXPECT_NE(error.find(file), std::string::npos) << tag << ": " << error;
    EXPECT_NE(error.find("record " + std::to_string(c.id) + " field \"" + c.field + "\": " + c.problem),
              std::string::npos)
        << tag << ": " << error;
    Cfg().ResetForTests();

    auto r = RunDriver("", {"--check", "--config", dir.Path()});
    std::vector<std::string> expected{tag + ": " + c.problem};
    expected.insert(expected.end(), c.others.begin(), c.others.end());
    EXPECT_EQ(r.exitCode, 1) << tag;
    EXPECT_EQ(Lines(r.out), expected) << tag;
  }
}

// Every layer up to maxlayer is walked by the check; 2^31-1 of them would
// never end. The check names the field and walks none.
TEST(TableRangeCheck, AHugeLastLayerIsNamedAndTheCheckEnds) {
  auto r = RunDriver("", {"--check", "--config", Fixture("ranges-maxlayer")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Lines(r.out), std::vector<std::string>{"game 1 maxlayer: must be at most 999"});
}

// The ends of every range are kept: the shipped tables with their largest
// counts still load and pass.
TEST_F(TableRangeTest, ValuesAtTheEndsOfTheirRangesLoad) {
  TempDir dir;
  ordered_json game = Shipped("game");
  game[0]["handcardmax"] = 20;
  game[0]["monHpAdd"] = {-10000, 10000, 10000};
  std::ofstream(dir.Path() + "/game.json") << game.dump();
  ordered_json cards = Shipped("card");
  cards[0]["num"] = 99;
  cards[0]["act"] = 0;
  std::ofstream(dir.Path() + "/card.json") << cards.dump();
  platform::Assets::Inst().SetConfigOverride(dir.Path());
  EXPECT_EQ(LoadError(Cfg().GameConfig), "");
  EXPECT_EQ(LoadError(Cfg().CardConfig), "");
  EXPECT_EQ(Cfg().GameConfig.Get(1)->handcardmax, 20);
  EXPECT_EQ(Cfg().CardConfig.Values()[0].num, 99);
}

}  // namespace
}  // namespace pelto::test
