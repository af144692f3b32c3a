/*
 * Checks the promises the game content must keep, and that the checker reports each broken one.
 * Most tests write an altered table into a folder, or take a fixture folder, run the driver with
 * --check on it, and compare the exit code and printed lines. The later tests work in process
 * instead: they set up a fresh world, start the rules and read the shipped tables through the
 * config manager, either to run ContentChecks with a doctored lookup or to compare the tables with
 * the ids the factories register. Nothing is shared between the cases of a test but the shipped
 * tables they start from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "abilities/BuffCreater.h"
#include "abilities/SkillCreater.h"
#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "config/ContentChecks.h"
#include "platform/Assets.h"

namespace pelto::test {
namespace {

using nlohmann::ordered_json;

// Splits text at line ends and drops empty lines, so a final newline adds no entry and empty
// output gives an empty vector. It serves both the driver's output and the expected texts, which
// keeps the two comparable.
std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream ss(out);
  for (std::string line; std::getline(ss, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

struct CheckRun {
  int exitCode;
  std::vector<std::string> lines;
};

// Without a folder the driver gets no --config and checks the tables it finds by default. With
// one, a folder holding a single table is enough, since the other tables still come from the
// shipped set.
CheckRun Check(const std::string& configDir = "") {
  std::vector<std::string> args{"--check"};
  if (!configDir.empty()) args.insert(args.end(), {"--config", configDir});
  DriverResult r = RunDriver("", args);
  // The lines are split from the raw output because --check prints its problems as plain text, one
  // to a line.
  return {r.exitCode, Lines(r.out)};
}

std::string ShippedTable(const std::string& name) {
  return platform::Assets::Inst().Root() + "/Config/" + name + ".json";
}

// ordered_json keeps the fields of a row in file order, so a table written back differs from the
// shipped one only by the change made. A file that cannot be opened makes parse throw, which fails
// the test.
ordered_json LoadShipped(const std::string& name) {
  std::ifstream in(ShippedTable(name));
  return ordered_json::parse(in);
}

// One shipped table with one change, written into its own override folder.
struct Mutation {
  // Names both the shipped file to read and the file to write in the override folder, without
  // ".json".
  std::string table;
  // Edits the parsed rows in place, before they are written out.
  std::function<void(ordered_json& rows)> change;
  // Several problems are joined with "\n". The whole output must match in content and order, so a
  // change that breaks a second promise needs a second line here.
  std::string expected;  // what the checker must print, line by line
};

// Returns a reference into the array, so assigning through it alters the table itself. An unknown
// id throws, so a case aimed at a row that no longer exists fails loudly instead of checking an
// unchanged table.
ordered_json& Row(ordered_json& rows, int id) {
  for (auto& r : rows)
    if (r["id"] == id) return r;
  throw std::runtime_error("no row " + std::to_string(id));
}

std::function<void(ordered_json&)> Set(int id, const std::string& field, ordered_json value) {
  // Captures by copy because the function is stored in the case list and runs long after the
  // arguments of Set are gone. The assignment replaces the field, or adds it if the row lacks it.
  return [=](ordered_json& rows) { Row(rows, id)[field] = value; };
}

std::function<void(ordered_json&)> Drop(int id) {
  // Unlike Set, this does not complain about an id that is absent: the table then stays unchanged
  // and the case fails on its exit code. The remaining rows keep their order.
  return [=](ordered_json& rows) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const ordered_json& r) { return r["id"] == id; }),
               rows.end());
  };
}

TEST(ContentCheck, ShippedTablesKeepEveryPromise) {
  CheckRun r = Check();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines, std::vector<std::string>{}) << "the shipped tables break promises";
}

TEST(ContentCheck, EachBrokenPromiseIsReportedOnItsOwnLine) {
  // The line expected may name another table than the one changed, because a promise often spans
  // two. Dropping Skill 2012 is reported under monster 102, whose entry 2010 becomes 2010 + 2 =
  // 2012 on difficulty 2. In the first case 9 monsters give up to 17 units, so elements and shop
  // account for up to 8, one more in total than the 16 cells hold.
  const std::vector<Mutation> cases = {
      {"battle", Set(29, "moncount", 9),
       "battle 29 moncount: up to 17 units (elements, shop and monsters) on a grid of 16 cells"},
      {"battle", Set(1, "hardcount", 1),
       "battle 1 hardcount: asks for 1 monster(s) of level 2 but none can stand on layer 1"},
      {"element", Set(20, "hidetype", 0), "element 20 hidetype: 0 keeps use type 1 usable again and again"},
      {"element", Set(15, "type", 3),
       "element 15 type: type 3 acts again every time its cell unlocks; only equipment (301-304) takes that back"},
      {"element", Set(4, "vars", {6, 3}), "element 4 vars: the gold range [6, 3] runs backwards"},
      {"element", Set(1000, "layer", {1, 4}),
       "element 1000 layer: on layer 4 a card element draws cards of level 4; none is in the pool, so it always "
       "offers card 1200"},
      {"Skill", Set(6032, "contick", 0),
       "Skill 6032 contick: a revive on tick 6 needs 1, or another unit's death sets it off"},
      {"Skill", Set(4101, "desc", "Deal $atk1 damage."), "Skill 4101 desc: $atk1 has no parameter (the row has 1)"},
      {"Skill", Set(4110, "lvparm", {5}), "Skill 4110 lvparm: the upgraded card 1110 needs 2 parameters, lvparm has 1"},
      {"Skill", Set(6014, "tickBy", 1),
       "Skill 6014 tickBy: template 160 reads the card played (tick 13), which tick 1 does not carry"},
      {"Skill", Set(6023, "tickBy", 4),
       "Skill 6023 tickBy: buff 5 granted on tick 4 is removed by the layer's reset right after"},
      {"Skill", Set(2030, "tickBy", 1),
       "Skill 2030 contick: 1 on tick 1, whose ticker is never the monster: it never fires"},
      {"Skill", Set(4101, "tempid", 9999), "Skill 4101 tempid: template 9999 is a monster's, not the role's"},
      {"Skill", Set(4101, "tempid", 114), "Skill 4101 tempid: template 114 is not registered"},
      {"buff", Set(22, "tickfun", 108), "buff 22 tickfun: behaviour 108 is not registered"},
      {"Skill", Drop(2012), "monster 102 skill: skill 2012 (entry 2010 on difficulty 2) does not exist"},
      {"monster", Set(191, "atkskill", 2010),
       "monster 191 atkskill: skill 2010 uses template 501, not an attack template (9995-9999)"},
      {"card", Set(1111, "funtype", 0),
       "card 1111 funtype: its skill targets a cell (template 119) but the card can be dropped anywhere"},
      {"card", Drop(1200), "card 1200 id: missing: it is offered when no card qualifies"},
      {"lang", Drop(27), "lang 27 id: missing: the game shows this word"},
      {"lang", Set(33, "word", "Round"), "lang 33 word: has no \"$\" for the value it is shown with"},
      {"book", Set(4, "vars", ordered_json::array()), "book 4 vars: use type 4 reads 1 values, has 0"},
      {"treasure", Set(6020, "name", ""), "treasure 6020 name: empty; the game shows it"},
      {"Skill", Set(6036, "parm", {7, 10}),
       "lang 7 id: missing: the name of attribute 7\nlang 2007 id: missing: the floating name of attribute 7"},
      // What each template or behaviour reads comes from its registration.
      {"Skill", Set(6021, "tickBy", 1),
       "Skill 6021 tickBy: template 168 reads the element used (tick 16), which tick 1 does not carry"},
      {"Skill", Set(6024, "tickBy", 1),
       "Skill 6024 tickBy: template 170 reads a number (tick 4 or 14), which tick 1 does not carry"},
      {"Skill", Set(2140, "tickBy", 1),
       "Skill 2140 tickBy: template 1014 reads its ticker, which tick 1 does not carry"},
      {"buff", Set(4, "ticktype", 13), "buff 4 ticktype: behaviour 104 reads a blow (tick 2 or 3)"},
      {"Skill", Set(2220, "parm", {1, 7, 1}),
       "lang 7 id: missing: the name of attribute 7\nlang 2007 id: missing: the floating name of attribute 7"},
      {"element", Set(30, "vars", {21, 7, 2}),
       "lang 7 id: missing: the name of attribute 7\nlang 2007 id: missing: the floating name of attribute 7"},
      {"killskill", Set(1, "vars", {4, 7, 3}),
       "lang 7 id: missing: the name of attribute 7\nlang 2007 id: missing: the floating name of attribute 7"},
  };
  for (const Mutation& m : cases) {
    // A new folder for each case, so that no altered table from an earlier case is still in force.
    TempDir dir;
    ordered_json rows = LoadShipped(m.table);
    m.change(rows);
    // The stream is a temporary that closes at the end of this statement. The file must be
    // complete before Check starts the driver that reads it.
    std::ofstream(dir.Path() + "/" + m.table + ".json") << rows.dump();
    CheckRun r = Check(dir.Path());
    EXPECT_EQ(r.exitCode, 1) << m.expected;
    // Full equality, not a search: it also proves that the change causes no stray reports.
    EXPECT_EQ(r.lines, Lines(m.expected));
  }
}

// A summoner on a layer without normal monsters would summon from nothing.
TEST(ContentCheck, ASummonerNeedsNormalMonstersOnItsLayers) {
  TempDir dir;
  ordered_json rows = LoadShipped("monster");
  // Ends the range of each level 1 monster at layer 9, so from layer 10 on there are none left to
  // stand or be summoned.
  for (auto& m : rows)
    if (m["level"] == 1) m["layer"] = {1, 9};
  std::ofstream(dir.Path() + "/monster.json") << rows.dump();
  CheckRun r = Check(dir.Path());
  EXPECT_EQ(r.exitCode, 1);
  // These lines are searched for one by one because the change affects many layers and the output
  // may hold further reports.
  for (const char* line : {"monster 191 skill: skill 2070 summons normal monsters, and none can stand on layer 10",
                           "monster 391 skill: skill 2270 summons normal monsters, and none can stand on layer 30",
                           "battle 10 moncount: asks for 2 monster(s) of level 1 but none can stand on layer 10"})
    EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), line), r.lines.end()) << line;
}

// Small whole tables that replace a shipped one and break several promises at once.
TEST(ContentCheck, BrokenFixturesReportEveryProblem) {
  struct Case {
    std::string fixture;
    std::vector<std::string> expected;
  };
  // The lists name lines that must appear, in any position; other output is allowed. For example,
  // monHpAdd needs three entries, for difficulties 0, 1 and 2, and the fixture gives two.
  const std::vector<Case> cases = {
      {"content-one-killskill",
       {"killskill 4 id: the table holds 1 kill skill(s); drawing the next one needs at least two"}},
      {"content-broken-game",
       {"game 1 monHpAdd: needs an entry for each difficulty 0-2, has 2",
        "game 1 bornbuffs: is not a list of (attribute, amount) pairs", "game 1 handcardmax: must be at least 1",
        "game 1 guides: guide 6 has no text (word 3006)",
        "game 1 maxlayer: no map skill (Skill grouptype 5) of level 4 for layers 31-40",
        "battle 31 id: missing: layer 31 of 31 has no row"}},
      {"content-broken-buffs",
       {"killskill 3 tick: kind 3 grants buff 10, which does not exist",
        "buff 2 tickfun: the game uses this row as behaviour 102, it names 101",
        "buff 10 id: missing: the kill skills create this buff",
        "buff 22 addtype: must be 0 or 1, or the buff is never kept",
        "buff 24 ticktype: behaviour 106 reads the card played (tick 13)"}},
      {"content-broken-roles",
       {"role 1 id: missing: a new player has role 1 unlocked", "role 2 treasure: treasure 9999 does not exist",
        "role 3 skill: is not a list of (card, copies) pairs",
        "role 3 price: a new player lacks this role: without a price it can never be bought",
        "role 4 skill: card 1999 does not exist", "role 4 soul: the soul gauge is never smaller than 10"}},
      {"content-missing-sounds", {"music 10 id: missing: the game plays this sound by number"}},
  };
  for (const Case& c : cases) {
    CheckRun r = Check(Fixture(c.fixture));
    EXPECT_EQ(r.exitCode, 1) << c.fixture;
    for (const std::string& line : c.expected)
      EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), line), r.lines.end()) << c.fixture << " lacks: " << line;
  }
  // Every row that names the missing sound 25 is reported, not just the first.
  CheckRun sounds = Check(Fixture("content-missing-sounds"));
  EXPECT_GT(std::count_if(sounds.lines.begin(), sounds.lines.end(),
                          [](const std::string& l) {
                            // Matches only the end of the message, since the start names the row
                            // and differs from line to line.
                            return l.find("sound 25 is not in the music table") != std::string::npos;
                          }),
            1);
}

// The template test asks the factories; fed a lookup that refuses one
// skill template and one buff behaviour, exactly the rows using them fail.
TEST(ContentCheck, TemplatesAreCheckedAgainstTheRegistry) {
  test::FreshWorld world;
  // Set before anything reads a table: once built, a table is not read again, so a later change of
  // folder would have no effect.
  platform::Assets::Inst().SetConfigOverride("");
  AppMain::Inst().StartRules();
  ConfigManager& cfg = *AppMain::Inst().ConfigMgr();

  std::vector<std::string> problems;
  // A null result stands for "not registered". Template 106 and behaviour 105 are refused this
  // way, and every other id gets the real answer from its factory.
  TemplateLookup lookup{[](int t) { return t == 106 ? nullptr : SkillCreater::Traits(t); },
                        [](int f) { return f == 105 ? nullptr : BuffCreater::Traits(f); }};
  // Called directly rather than through the driver, because the lookup has to be passed in.
  ContentChecks::Run(cfg, lookup, problems);

  // Collected from the tables rather than written out, so adding or removing a row that uses these
  // ids needs no change here. Skill rows come first and buff rows second, each in table order,
  // which must be the order in which Run reports them.
  std::vector<std::string> expected;
  for (const SkillTemp& s : cfg.SkillConfig.Values())
    if (s.tempid == 106)
      expected.push_back("Skill " + std::to_string(s.id) + " tempid: template 106 is not registered");
  for (const BuffTemp& b : cfg.BuffConfig.Values())
    if (b.tickfun == 105)
      expected.push_back("buff " + std::to_string(b.id) + " tickfun: behaviour 105 is not registered");
  // Guards against an empty pass: if no row used the two ids, both lists would be empty and the
  // comparison below would prove nothing.
  ASSERT_GE(expected.size(), 2u);
  EXPECT_EQ(problems, expected);
}

// The shipped content is a whole game: every effect an element or a book can
// have turns up somewhere in the tables.
TEST(ContentCoverage, EveryElementAndBookEffectIsUsed) {
  test::FreshWorld world;
  platform::Assets::Inst().SetConfigOverride("");
  AppMain::Inst().StartRules();
  ConfigManager& cfg = *AppMain::Inst().ConfigMgr();

  // Sets are enough, as one row with a use type counts as coverage however many share it.
  std::set<int> elementUses, bookUses;
  for (const ElementTemp& e : cfg.ElementConfig.Values()) elementUses.insert(e.usetype);
  for (const BookTemp& b : cfg.BookConfig.Values()) bookUses.insert(b.usetype);
  // The check goes one way: a listed use type without a row fails, while a type found in the
  // tables but not listed here goes unnoticed. A new effect has to be added by hand.
  for (int use : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 101, 301, 302, 303, 304, 401, 501, 502, 1000})
    EXPECT_TRUE(elementUses.count(use)) << "no element of use type " << use;
  for (int use = 1; use <= 7; ++use) EXPECT_TRUE(bookUses.count(use)) << "no book of use type " << use;
}

// Every template the role's side can use (101-191) and every monster template
// the skill factory registers is carried by some row, except the one left out
// on purpose: 1007 revives for nothing when its monster stands alone and would
// never die (see docs/content.md).
TEST(ContentCoverage, EveryRegisteredTemplateIsUsed) {
  test::FreshWorld world;
  platform::Assets::Inst().SetConfigOverride("");
  AppMain::Inst().StartRules();
  ConfigManager& cfg = *AppMain::Inst().ConfigMgr();

  std::set<int> used;
  for (const SkillTemp& s : cfg.SkillConfig.Values()) used.insert(s.tempid);
  std::vector<int> unused;
  for (int t : SkillCreater::RegisteredIds())
    if (!used.count(t)) unused.push_back(t);
  // Fails in both directions: when another registered template loses its last row, and when some
  // row starts to use 1007.
  EXPECT_EQ(unused, std::vector<int>{1007});

  std::set<int> behaviours;
  for (const BuffTemp& b : cfg.BuffConfig.Values()) behaviours.insert(b.tickfun);
  // Buff behaviours have no exception: each registered one needs at least one row.
  for (int f : BuffCreater::RegisteredIds()) EXPECT_TRUE(behaviours.count(f)) << "no buff row uses behaviour " << f;
}

}  // namespace
}  // namespace pelto::test
