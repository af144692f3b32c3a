// The content checker and the start-up refuse packages that lack a name the
// screens bind; the window's script reaches the screens through click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "DriverRun.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

// The shipped assets, linked folder by folder, with one package file rewritten.
class MutatedAssets {
 public:
  MutatedAssets(const std::string& package, const std::function<void(json&)>& change) {
    fs::path shipped = PELTO_ASSET_DIR;
    for (auto& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "GameUI") fs::create_directory_symlink(e.path(), Root() / e.path().filename());
    fs::create_directory(Root() / "GameUI");
    for (auto& e : fs::directory_iterator(shipped / "GameUI")) {
      if (e.path().filename() == package + ".json") continue;
      fs::create_symlink(e.path(), Root() / "GameUI" / e.path().filename());
    }
    std::ifstream in(shipped / "GameUI" / (package + ".json"));
    json doc = json::parse(in);
    change(doc);
    std::ofstream(Root() / "GameUI" / (package + ".json")) << doc.dump(1);
  }
  fs::path Root() const { return dir_.Path(); }

 private:
  TempDir dir_;
};

json& ChildNamed(json& component, const std::string& name) {
  for (auto& c : component["children"])
    if (c.value("name", "") == name) return c;
  throw std::runtime_error("fixture: no child " + name);
}

void Erase(json& component, const std::string& name) {
  auto& kids = component["children"];
  for (auto it = kids.begin(); it != kids.end(); ++it)
    if (it->value("name", "") == name) return void(kids.erase(it));
}

TEST(BindingCheckTest, ShippedPackagesBindEverything) {
  DriverResult r = RunDriver("", {"--check"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST(BindingCheckTest, EveryBoundNameMissingFromAPackageIsReportedAndTheGameDoesNotStart) {
  struct Case {
    std::string package;
    std::function<void(json&)> change;
    std::vector<std::string> lines;
  };
  std::vector<Case> cases = {
      {"Main",
       [](json& d) {
         Erase(d["components"]["MainPanel"], "congame");
         Erase(d["components"]["MainPanel"], "helpcom");
       },
       {"GameUI/Main MainPanel congame: missing child (bound by the game as a button)",
        "GameUI/Main MainPanel helpcom: missing child (bound by the game as a component)"}},
      {"Main",
       [](json& d) {
         json& c = ChildNamed(d["components"]["MainPanel"], "newgame");
         c = json{{"type", "text"}, {"name", "newgame"}, {"text", "New Game"}};
       },
       {"GameUI/Main MainPanel newgame: the child is not a button (as the game binds it)"}},
      {"RoleSelect",
       [](json& d) {
         d["components"]["RoleSelectPanel"].erase("controllers");
         auto& kids = d["components"]["RoleSelectPanel"]["children"];
         for (auto& k : kids) k.erase("gears");  // gears name c1 too
         ChildNamed(d["components"]["RoleSelectPanel"], "startbtn")["name"] = "start";
       },
       {"GameUI/RoleSelect RoleSelectPanel startbtn: missing child (bound by the game as a button)",
        "GameUI/RoleSelect RoleSelectPanel c1: missing controller (bound by the game)"}},
      {"Base", [](json& d) { d["components"]["TipDialog"].erase("transitions"); },
       {"GameUI/Base TipDialog t0: missing transition (bound by the game)"}},
      {"Set", [](json& d) { d["components"].erase("SetPanel"); },
       {"GameUI/Set SetPanel: missing component (bound by the game)"}},
  };
  for (const Case& c : cases) {
    MutatedAssets assets(c.package, c.change);
    DriverResult check = RunDriver("", {"--check", "--assets", assets.Root().string()});
    EXPECT_EQ(check.exitCode, 1) << check.out;
    for (const std::string& line : c.lines) EXPECT_THAT(check.out, HasSubstr(line + "\n"));

    DriverResult start = RunDriver("state\n", {"--assets", assets.Root().string()});
    EXPECT_EQ(start.exitCode, 2) << "the game never starts half-bound: " << start.out;
    ASSERT_EQ(start.With("error").size(), 1u) << start.out;
    EXPECT_THAT(start.With("error")[0]["error"].get<std::string>(), HasSubstr(c.lines[0]));
  }
}

// --- the menu flow through the driver ---

TEST(ScreenFlowTest, NewGameRoleAndStartReachLayerOne) {
  DriverResult r = RunDriver(
      "state\n"
      "click Main newgame\n"
      "state\n"
      "click RoleSelect nextbtn\n"
      "click RoleSelect rolelist/0\n"
      "state\n"
      "click RoleSelect startbtn\n"
      "state\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(r.lines[0].begin().key(), "screen") << "screen comes first in the state line";
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["RoleSelect"])"));
  EXPECT_EQ(states[1]["roleselect"], nlohmann::ordered_json::parse(R"({"role":1,"level":0})"));
  EXPECT_EQ(states[2]["roleselect"], nlohmann::ordered_json::parse(R"({"role":1,"level":1})"));
  EXPECT_EQ(states[3]["screen"], nlohmann::ordered_json::parse(R"(["Battle"])"));
  EXPECT_EQ(states[3]["roleselect"], nullptr);
  EXPECT_EQ(states[3]["layer"], 1);
  EXPECT_EQ(states[3]["level"], 1);
  EXPECT_EQ(states[3]["role"]["id"], 1);
}

TEST(ScreenFlowTest, ContinueReentersTheSavedLayerFromTheMenu) {
  TempDir data;
  DriverResult first = RunDriver("newrun 1 2\nsave\n", {"--data", data.Path()});
  ASSERT_EQ(first.exitCode, 0) << first.out;
  DriverResult second = RunDriver("state\nclick Main congame\nstate\n", {"--data", data.Path()});
  ASSERT_EQ(second.exitCode, 0) << second.out;
  auto states = second.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Battle"])"));
  EXPECT_EQ(states[1]["layer"], 1);
  EXPECT_EQ(states[1]["level"], 2);
}

TEST(ScreenFlowTest, SettingsOverTheMenuCoverItAndCloseByMaskOrEscape) {
  DriverResult r = RunDriver(
      "click Main set\n"
      "frames 12\n"
      "state\n"
      "click Set mask\n"
      "state\n"
      "click Main set\n"
      "escape\n"
      "state\n"
      "click Main set\n"
      "click Main newgame\n");
  ASSERT_EQ(r.exitCode, 1) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]["screen"], nlohmann::ordered_json::parse(R"(["Main","Set"])"));
  EXPECT_EQ(states[1]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  EXPECT_EQ(states[2]["screen"], nlohmann::ordered_json::parse(R"(["Main"])"));
  // With the popup up, the menu's button lies under its mask.
  auto errors = r.With("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0]["error"].get<std::string>(), HasSubstr("click: \"newgame\" is covered by"));
  EXPECT_EQ(errors[0]["line"], 10);
}

TEST(ScreenFlowTest, ClickRefusesWhatIsNotThere) {
  struct Case {
    std::string script, error;
  };
  for (const Case& c : std::vector<Case>{
           {"click RoleSelect startbtn\n", "click: view RoleSelect is not shown"},
           {"click Main nosuch\n", "click: no child \"nosuch\" in \"nosuch\""},
           {"click Main congame\n", "click: \"congame\" is hidden"},
           {"click Main newgame\nclick RoleSelect rolelist/9\n", "click: list \"rolelist\" has 4 items, no item 9"},
           {"click Main\n", "click: VIEW and PATH are needed"},
       }) {
    DriverResult r = RunDriver(c.script);
    EXPECT_EQ(r.exitCode, 1) << c.script;
    ASSERT_EQ(r.With("error").size(), 1u) << r.out;
    EXPECT_EQ(r.With("error")[0]["error"], c.error) << c.script;
  }
}

}  // namespace
}  // namespace pelto::test
