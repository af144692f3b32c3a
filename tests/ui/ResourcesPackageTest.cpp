/*
 * Checks that ResourcesManager counts loads by package name: the package stays registered until as
 * many removes as adds have been made, and a load that throws leaves its count at 0.
 */
#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "UiTestEnv.h"
#include "app/ResourcesManager.h"
#include "platform/Assets.h"
#include "platform/Errors.h"

namespace pelto::ui::test {
namespace {

class ResourcesPackageTest : public UiTest {
 protected:
  ResourcesManager res;
};

TEST_F(ResourcesPackageTest, CountedLoadsUnloadOnTheLastRemove) {
  res.AddUIPackage("Demo");
  res.AddUIPackage("Demo");
  EXPECT_EQ(res.PackageCount("Demo"), 2);
  ASSERT_TRUE(UIPackage::GetByName("Demo"));
  res.RemoveUIPackage("Demo");
  EXPECT_TRUE(UIPackage::GetByName("Demo"));
  EXPECT_TRUE(UIPackage::CreateObject("Demo", "Card"));
  res.RemoveUIPackage("Demo");
  EXPECT_FALSE(UIPackage::GetByName("Demo"));
  EXPECT_EQ(res.PackageCount("Demo"), 0);
  res.RemoveUIPackage("Demo");  // not counted: ignored
  EXPECT_EQ(res.PackageCount("Demo"), 0);
}

TEST_F(ResourcesPackageTest, BadPackageIsNotCounted) {
  pelto::test::TempDir dir;
  std::string oldRoot = platform::Assets::Inst().Root();
  platform::Assets::Inst().SetRoot(dir.Path());
  std::filesystem::create_directories(std::filesystem::path(dir.Path()) / "GameUI");
  // The array is never closed, so parsing fails, while "Missing" has no file at all; both must
  // come out as the same ContentError.
  std::ofstream(std::filesystem::path(dir.Path()) / "GameUI" / "Broken.json") << "[1, 2";
  EXPECT_THROW(res.AddUIPackage("Broken"), platform::ContentError);
  EXPECT_THROW(res.AddUIPackage("Missing"), platform::ContentError);
  // Assets is shared through Inst(), so the old root goes back before dir leaves scope.
  platform::Assets::Inst().SetRoot(oldRoot);
  EXPECT_EQ(res.PackageCount("Broken"), 0);
  EXPECT_EQ(res.PackageCount("Missing"), 0);
}

}  // namespace
}  // namespace pelto::ui::test
