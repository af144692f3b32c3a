/*
 * Tests building UI objects from package files, both the working Demo package and small broken
 * ones. The first suite creates the demo panel, looks up its children by name and type, and checks
 * loaders, bound classes, unloading and what gets logged for missing names. The second writes a
 * broken package to a temporary asset root and expects loading it to throw an error that names the
 * file and the reason. Anything that changes how objects are created, such as a loader or a bound
 * class, is installed before the objects are built.
 */
#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "UiTestEnv.h"
#include "app/GameLoader.h"
#include "platform/Assets.h"
#include "platform/Errors.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GLabel.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/Transition.h"

namespace pelto::ui::test {
namespace {

namespace fs = std::filesystem;

class PackageTest : public UiTest {
 protected:
  // Each call builds a new panel that only the caller owns. The result is null if the object could
  // not be created or is not a component.
  std::shared_ptr<GComponent> Demo() {
    UIPackage::AddPackage("GameUI/Demo");
    return std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Demo", "DemoPanel"));
  }
};

TEST_F(PackageTest, DemoBuildsEveryKindOfObject) {
  // Must come before the panel is built: its loaders are created then, and the cast to GameLoader
  // below would fail on a plain one.
  GameLoader::Install();
  auto panel = Demo();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->Width(), 1080);
  EXPECT_TRUE(panel->GetChild<GGraph>("bg"));
  EXPECT_TRUE(panel->GetChild<GTextInput>("name"));
  EXPECT_TRUE(panel->GetChild<GSlider>("mbar"));
  EXPECT_TRUE(panel->GetChild<GProgressBar>("hpbar"));
  EXPECT_TRUE(panel->GetChild<GButton>("okbtn"));
  EXPECT_TRUE(panel->GetController("c1"));
  EXPECT_TRUE(panel->GetTransition("t0"));

  auto* title = panel->GetChild<GTextField>("title");
  ASSERT_TRUE(title);
  // The coloured word splits the title into three runs: the text before it, "UI" and the text
  // after it.
  ASSERT_EQ(title->Runs().size(), 3u);
  EXPECT_EQ(title->Runs()[1].text, "UI");

  // An image takes its picture's size; a loader fits a package image by its fill.
  auto* star = panel->GetChild<GImage>("star");
  ASSERT_TRUE(star && star->Texture());
  EXPECT_EQ(star->Width(), 64);
  auto* pic = panel->GetChild<GLoader>("pic");
  ASSERT_TRUE(pic && pic->Texture());
  // The scale is min(128 / 64, 96 / 64) = 1.5, so the picture is 96 wide and has (128 - 96) / 2 =
  // 16 left on each side.
  Rect r = pic->ContentRect();  // 64x64 scaled into 128x96, centred
  EXPECT_FLOAT_EQ(r.w, 96);
  EXPECT_FLOAT_EQ(r.x, 16);
  EXPECT_FLOAT_EQ(r.y, 0);

  auto* money = panel->GetChild<GLabel>("money");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->Title(), "120");
  EXPECT_EQ(money->GetChild("title")->Text(), "120");
  EXPECT_TRUE(money->GetChild<GLoader>("icon")->Texture());
  // Setting the text on the label itself must reach its inner "title" child.
  money->SetText("7");
  EXPECT_EQ(money->GetChild("title")->Text(), "7");
  auto* ok = panel->GetChild<GButton>("okbtn");
  EXPECT_EQ(ok->Title(), "OK");
  EXPECT_EQ(ok->GetChild("title")->Text(), "OK");
  auto* list = panel->GetChild<GList>("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->NumItems(), 3);
  EXPECT_EQ(list->GetChildAt(2)->Y(), 2 * (80 + 8));
  // The outside picture came through the game's loader.
  auto* outside = panel->GetChild<GLoader>("outside");
  ASSERT_TRUE(dynamic_cast<GameLoader*>(outside));
  ASSERT_TRUE(outside->Texture());
  EXPECT_EQ(outside->Texture()->width, 48);
  EXPECT_FLOAT_EQ(outside->ContentRect().w, 96);  // "free" fill stretches
  // Building the whole panel must log nothing, including for the picture from outside the package.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PackageTest, OutsideUrlsGoThroughTheLoaderExtension) {
  // Made directly and not through the factory, so it has no way to load an outside path and logs
  // that.
  auto plain = std::make_shared<GLoader>();
  plain->SetUrl("GameUI/DemoImages/badge?plain");
  EXPECT_FALSE(plain->Texture());
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no loader extension"), std::string::npos);

  GameLoader::Install();
  // The factory returns the installed kind of loader, so the same sort of path now gives a
  // texture.
  auto loader = UIObjectFactory::NewLoader();
  loader->SetUrl("GameUI/DemoImages/star");
  ASSERT_TRUE(loader->Texture());
  EXPECT_EQ(loader->Texture()->height, 64);
  // A path that names nothing shows nothing and says so.
  loader->SetUrl("Image/Nothing/here");
  // The texture of the earlier "star" must be gone too: a failed load does not keep the old
  // picture.
  EXPECT_FALSE(loader->Texture());
  errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot load Image/Nothing/here"), std::string::npos);
  // A text resource is not a picture.
  loader->SetUrl("GameUI/Demo");
  EXPECT_FALSE(loader->Texture());
}

// A game class bound to a component before the package builds anything.
class CardView : public GComponent {
 public:
  // Owned by the component as a child, so it needs no cleanup here and is valid as long as the
  // view.
  GTextField* nameText = nullptr;
  int constructed = 0;
  // Runs when the children already exist, which is why the lookup by name works here and could not
  // be done in a constructor.
  void OnConstruct() override {
    ++constructed;
    nameText = GetChild<GTextField>("name");
  }
};

TEST_F(PackageTest, BoundClassIsBuiltForItsComponentWhereverItAppears) {
  // The binding has to be in place before Demo() builds the panel, because the nested card is
  // created along with it.
  UIObjectFactory::SetPackageItemExtension<CardView>(UIPackage::GetItemURL("Demo", "Card"));
  auto panel = Demo();
  auto* card = panel->GetChild<CardView>("card");
  ASSERT_TRUE(card);
  // The hook must run exactly once per object, also for a component nested in another.
  EXPECT_EQ(card->constructed, 1);
  ASSERT_TRUE(card->nameText);
  EXPECT_EQ(card->nameText->Text(), "Strike");
  auto direct = std::dynamic_pointer_cast<CardView>(UIPackage::CreateObject("Demo", "Card"));
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->PackageName(), "Demo");
  EXPECT_EQ(direct->ResourceName(), "Card");
}

TEST_F(PackageTest, MissingNamesYieldNothingAndAreLoggedOnce) {
  auto panel = Demo();
  // Errors() hands over what was logged and starts afresh, so this drops anything from building
  // the panel and the counts below begin at zero.
  Errors();
  EXPECT_EQ(panel->GetChild("nosuch"), nullptr);
  EXPECT_EQ(panel->GetChild("nosuch"), nullptr);
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Demo\""), std::string::npos);
  EXPECT_NE(errors[0].find("\"DemoPanel\""), std::string::npos);
  EXPECT_NE(errors[0].find("\"nosuch\""), std::string::npos);

  EXPECT_EQ(UIPackage::CreateObject("Demo", "Nope"), nullptr);
  EXPECT_EQ(UIPackage::CreateObject("Demo", "Nope"), nullptr);
  EXPECT_EQ(UIPackage::CreateObject("Unloaded", "X"), nullptr);
  // Two entries for three failed calls: the repeated "Nope" is logged once and the unloaded
  // package gives the other.
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(panel->GetController("c9"), nullptr);
  EXPECT_EQ(panel->GetTransition("t9"), nullptr);
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(PackageTest, UnloadByName) {
  // The panel is dropped at once; the call is only needed to load the package.
  Demo();
  ASSERT_TRUE(UIPackage::GetByName("Demo"));
  UIPackage::RemovePackage("Demo");
  EXPECT_FALSE(UIPackage::GetByName("Demo"));
  EXPECT_EQ(UIPackage::CreateObject("Demo", "Card"), nullptr);
}

// Bad package files: one ContentError naming the file and the reason.
struct BadPackage {
  // Also becomes the test's name, so labels must differ even after their spaces are replaced.
  const char* label;
  const char* json;  // null: no file at all
  // A part of the expected message, not the whole text.
  const char* reason;
};

class BadPackages : public PackageTest, public ::testing::WithParamInterface<BadPackage> {
 protected:
  void SetUp() override {
    PackageTest::SetUp();
    // The asset root is shared by the whole process, so the old one is kept and put back in
    // TearDown; otherwise later tests would look for their packages in this temporary directory.
    oldRoot_ = platform::Assets::Inst().Root();
    platform::Assets::Inst().SetRoot(dir_.Path());
    // The file stream in the test does not create directories, so this one must exist before the
    // package is written.
    fs::create_directories(fs::path(dir_.Path()) / "GameUI");
  }
  void TearDown() override {
    // The root is restored while the temporary directory still exists, since dir_ is destroyed
    // only after TearDown.
    platform::Assets::Inst().SetRoot(oldRoot_);
    PackageTest::TearDown();
  }
  pelto::test::TempDir dir_;
  std::string oldRoot_;
};

TEST_P(BadPackages, OneClearErrorNamingFileAndReason) {
  const auto& c = GetParam();
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before AddPackage reads it.
  if (c.json) std::ofstream(fs::path(dir_.Path()) / "GameUI" / "Bad.json") << c.json;
  // Only a ContentError is accepted. Another exception type passes this handler and fails the
  // test.
  try {
    UIPackage::AddPackage("GameUI/Bad");
    FAIL() << c.label << ": loaded";
  } catch (const platform::ContentError& e) {
    std::string msg = e.what();
    EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.reason), std::string::npos) << c.label << ": " << msg;
  }
  // A load that failed must not leave a half-built package registered under its name.
  EXPECT_FALSE(UIPackage::GetByName("Bad"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPackages,
    ::testing::Values(
        BadPackage{"missing", nullptr, "not found"}, BadPackage{"not json", "{\"components\": {", "not valid JSON"},
        // Found by the uipackage fuzzer's sibling over tables: the parser's overflow is no parse error.
        BadPackage{"number beyond a double",
                   R"({"components": {"A": {"children": [{"type": "graph", "alpha": 1e999}]}}})", "not valid JSON"},
        BadPackage{"no components", "{}", "\"components\""},
        BadPackage{"unknown type", R"({"components": {"A": {"children": [{"type": "blob"}]}}})",
                   "unknown object type \"blob\""},
        BadPackage{"bad number", R"({"components": {"A": {"children": [{"type": "graph", "alpha": "x"}]}}})",
                   "\"alpha\""},
        BadPackage{"bad colour", R"({"components": {"A": {"children": [{"type": "text", "color": "red"}]}}})",
                   "colour"},
        BadPackage{
            "gear without controller",
            R"({"components": {"A": {"children": [{"type": "graph", "gears": {"display": {"controller": "c1", "pages": [0]}}}]}}})",
            "no controller \"c1\""},
        BadPackage{
            "transition on missing child",
            R"({"components": {"A": {"transitions": [{"name": "t0", "items": [{"target": "x", "prop": "alpha", "value": 1}]}]}}})",
            "no child \"x\""},
        BadPackage{
            "bad ease",
            R"({"components": {"A": {"children": [{"type": "graph", "name": "g"}], "transitions": [{"name": "t0", "items": [{"target": "g", "prop": "alpha", "value": 1, "ease": "wobble"}]}]}}})",
            "unknown ease"},
        BadPackage{"nested missing", R"({"components": {"A": {"children": [{"type": "component", "src": "B"}]}}})",
                   "no component \"B\""},
        BadPackage{"image missing", R"({"components": {"A": {"children": [{"type": "image", "src": "pic"}]}}})",
                   "no image \"pic\""},
        BadPackage{"wrong package name", R"({"package": "Other", "components": {}})", "\"Other\""}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in test names, so "not json"
      // becomes "not_json". The cast matters because isalnum is undefined for negative char
      // values.
      std::string s = info.param.label;
      for (auto& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

}  // namespace
}  // namespace pelto::ui::test
