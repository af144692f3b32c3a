/*
 * Registers managers in the application object by name, looks them up by name and type, and then
 * counts the uses of a UI package. The application object is a singleton shared by the whole test
 * program, so each test that touches it opens with a FreshWorld before fetching it. The resource
 * tests need none of that and work on a ResourcesManager of their own.
 */
#include <gtest/gtest.h>

#include "FreshWorld.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/ResourcesManager.h"
#include "battle/GameManager.h"
#include "config/ConfigManager.h"
#include "platform/ui/UIPackage.h"
#include "profile/SaveManager.h"

namespace pelto {
namespace {

// The counter is static and outlives a test, so a test has to zero it before adding the manager.
struct CountingManager : Manager {
  static inline int created = 0;
  void OnCreate() override { ++created; }
};
// Exists only to ask for a registered name under the wrong type.
struct OtherManager : Manager {};

// AddManager returns the manager that already held the name: null the first time, the first
// instance the second time. OnCreate runs once, so the repeated add creates nothing that goes
// through it.
TEST(AppMainTest, AddingTheSameNameTwiceKeepsTheFirstManager) {
  test::FreshWorld world;
  AppMain& app = AppMain::Inst();
  CountingManager::created = 0;
  EXPECT_EQ(app.AddManager<CountingManager>("Counting"), nullptr);
  CountingManager* first = app.GetManager<CountingManager>("Counting");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(app.AddManager<CountingManager>("Counting"), first);
  EXPECT_EQ(CountingManager::created, 1);
  EXPECT_EQ(app.GetManager<OtherManager>("Counting"), nullptr);  // wrong type
  EXPECT_EQ(app.GetManager<CountingManager>("Missing"), nullptr);
}

TEST(AppMainTest, StartUpRegistersTheEightManagers) {
  test::FreshWorld world;
  AppMain& app = AppMain::Inst();
  // StartUp alone must register them; the start phase is not run here.
  app.StartUp();
  EXPECT_NE(app.SaveMgr(), nullptr);
  EXPECT_NE(app.HttpNetMgr(), nullptr);
  EXPECT_NE(app.SoundMgr(), nullptr);
  EXPECT_NE(app.ResMgr(), nullptr);
  EXPECT_NE(app.ModelMgr(), nullptr);
  EXPECT_NE(app.ViewMgr(), nullptr);
  EXPECT_NE(app.ConfigMgr(), nullptr);
  EXPECT_NE(app.GameMgr(), nullptr);
}

// A look-up that missed is kept, but only until a manager is registered.
TEST(AppMainTest, AManagerRegisteredAfterAMissIsFound) {
  test::FreshWorld world;
  AppMain& app = AppMain::Inst();
  app.AddManager<ConfigManager>(ManagerName::Config);
  // Asks for two absent managers, and for one of them twice, so that misses are on record before
  // anything new is registered.
  EXPECT_EQ(app.SaveMgr(), nullptr);
  EXPECT_EQ(app.GameMgr(), nullptr);
  EXPECT_EQ(app.SaveMgr(), nullptr);
  app.AddManager<SaveManager>(ManagerName::Save);
  EXPECT_NE(app.SaveMgr(), nullptr);
  // Registering one manager must not make another one appear: this stays null until its own
  // registration below.
  EXPECT_EQ(app.GameMgr(), nullptr);
  app.AddManager<GameManager>(ManagerName::Game);
  EXPECT_NE(app.GameMgr(), nullptr);
}

// Two adds and one removal leave a count of 1 and the package loaded; the second removal brings
// the count to 0 and unloads it.
TEST(ResourcesManagerTest, PackagesAreReferenceCounted) {
  // The demo package ships with the game's assets; the count decides when it unloads.
  ResourcesManager res;
  res.AddUIPackage("Demo");
  res.AddUIPackage("Demo");
  res.RemoveUIPackage("Demo");
  EXPECT_EQ(res.PackageCount("Demo"), 1);
  EXPECT_TRUE(ui::UIPackage::GetByName("Demo"));
  res.RemoveUIPackage("Demo");
  EXPECT_EQ(res.PackageCount("Demo"), 0);
  EXPECT_FALSE(ui::UIPackage::GetByName("Demo"));
  res.RemoveUIPackage("Demo");  // not counted: ignored
  EXPECT_EQ(res.PackageCount("Demo"), 0);
}

// A path with no asset behind it and a path that climbs upwards both give null instead of
// throwing.
TEST(ResourcesManagerTest, MissingPathLoadsNothing) {
  ResourcesManager res;
  EXPECT_EQ(res.Load("Image/Nothing/here", 0), nullptr);
  EXPECT_EQ(res.Load("../etc/passwd", 0), nullptr);
}

}  // namespace
}  // namespace pelto
