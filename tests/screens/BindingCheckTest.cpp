// The content checker and the start-up refuse packages that lack a name the
// screens bind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "DriverRun.h"
#include "platform/Assets.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;

// The shipped assets, linked folder by folder, with one package file rewritten.
class MutatedAssets {
 public:
  // Builds a folder that passes for the full assets: links to everything shipped, plus one real
  // file holding the package after the change has edited it.
  MutatedAssets(const std::string& package, const std::function<void(json&)>& change) {
    fs::path shipped = platform::Assets::DefaultRoot();
    // GameUI is left out because a link to the whole folder would place the rewritten package
    // among the shipped files.
    for (auto& e : fs::directory_iterator(shipped))
      if (e.path().filename() != "GameUI") fs::create_directory_symlink(e.path(), Root() / e.path().filename());
    fs::create_directory(Root() / "GameUI");
    for (auto& e : fs::directory_iterator(shipped / "GameUI")) {
      // The package must not be linked either: opening a link for writing follows it and would
      // overwrite the shipped file.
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

// Returns a reference into the document, so assigning to the result edits the package in place.
// The first child of that name wins.
json& ChildNamed(json& component, const std::string& name) {
  for (auto& c : component["children"])
    if (c.value("name", "") == name) return c;
  // A name no longer in the shipped package stops the test here, before a change that does nothing
  // can be mistaken for a checker fault.
  throw std::runtime_error("fixture: no child " + name);
}

// Removes the first child of that name and returns at once, because erasing invalidates the
// iterator. An absent name leaves the component as it was.
void Erase(json& component, const std::string& name) {
  auto& kids = component["children"];
  for (auto it = kids.begin(); it != kids.end(); ++it)
    if (it->value("name", "") == name) return void(kids.erase(it));
}

// The baseline for the next test: with the unchanged packages passing, a failure there comes from
// the change made.
TEST(BindingCheckTest, ShippedPackagesBindEverything) {
  DriverResult r = RunDriver("", {"--check"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST(BindingCheckTest, EveryBoundNameMissingFromAPackageIsReportedAndTheGameDoesNotStart) {
  // One change to one package and the lines it must produce. The first line has a second use, as
  // the text expected in the start-up error, so the order matters.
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
         // The name stays but the type changes, so a check by name alone would miss it.
         json& c = ChildNamed(d["components"]["MainPanel"], "newgame");
         c = json{{"type", "text"}, {"name", "newgame"}, {"text", "New Game"}};
       },
       {"GameUI/Main MainPanel newgame: the child is not a button (as the game binds it)"}},
      {"RoleSelect",
       [](json& d) {
         d["components"]["RoleSelectPanel"].erase("controllers");
         auto& kids = d["components"]["RoleSelectPanel"]["children"];
         for (auto& k : kids) k.erase("gears");  // gears name c1 too
         // Renaming keeps the child itself in place, so only the lookup by name fails.
         ChildNamed(d["components"]["RoleSelectPanel"], "startbtn")["name"] = "start";
       },
       {"GameUI/RoleSelect RoleSelectPanel startbtn: missing child (bound by the game as a button)",
        "GameUI/RoleSelect RoleSelectPanel c1: missing controller (bound by the game)"}},
      {"Base",
       [](json& d) { d["components"]["TipDialog"].erase("transitions"); },
       {"GameUI/Base TipDialog t0: missing transition (bound by the game)"}},
      {"Set",
       [](json& d) { d["components"].erase("SetPanel"); },
       {"GameUI/Set SetPanel: missing component (bound by the game)"}},
  };
  for (const Case& c : cases) {
    MutatedAssets assets(c.package, c.change);
    DriverResult check = RunDriver("", {"--check", "--assets", assets.Root().string()});
    EXPECT_EQ(check.exitCode, 1) << check.out;
    // The added newline ties the match to the end of the line, so extra words after the expected
    // text would fail.
    for (const std::string& line : c.lines) EXPECT_THAT(check.out, HasSubstr(line + "\n"));

    // The same assets without --check go through the normal start, which ends with exit code 2 and
    // a single error instead of 1 and a full list.
    DriverResult start = RunDriver("state\n", {"--assets", assets.Root().string()});
    EXPECT_EQ(start.exitCode, 2) << "the game never starts half-bound: " << start.out;
    ASSERT_EQ(start.With("error").size(), 1u) << start.out;
    EXPECT_THAT(start.With("error")[0]["error"].get<std::string>(), HasSubstr(c.lines[0]));
  }
}

}  // namespace
}  // namespace pelto::test
