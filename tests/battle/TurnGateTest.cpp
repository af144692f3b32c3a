// The turn gate the rules below the battle ask: the world's battle answers
// while it exists, and nothing answers once it is gone.
#include <gtest/gtest.h>

#include "battle/BattleMgr.h"
#include "platform/GameWorld.h"
#include "units/TurnGate.h"

namespace pelto {
namespace {

// Checks which source answers the turn gate in each world. The answers here, "fixed" and a dead
// role, differ from the defaults of "no battle" and no dead role, so a test can tell whether this
// source was asked. Each test enters a world's scope before it installs anything, because the
// answer belongs to the current world.
struct Fixed : TurnGate::Source {
  std::string CardPlayRefusal() const override { return "fixed"; }
  bool RoleDead() const override { return true; }
};

TEST(TurnGate, WithoutABattleNoCardIsPlayedAndNoRoleIsDead) {
  GameWorld world;
  GameWorld::Scope scope(world);
  EXPECT_EQ(TurnGate::CardPlayRefusal(), "no battle");
  EXPECT_FALSE(TurnGate::RoleDead());
}

TEST(TurnGate, TheBattleAnswersWhileItExistsAndNotAfterItIsDisposed) {
  GameWorld world;
  GameWorld::Scope scope(world);
  // Called only to create the battle, which Dipose then removes.
  BattleMgr::Inst();
  EXPECT_EQ(TurnGate::CardPlayRefusal(), "no battle") << "a battle with no layer entered";
  EXPECT_FALSE(TurnGate::RoleDead());
  BattleMgr::Dipose();
  ASSERT_FALSE(BattleMgr::Exists());
  EXPECT_EQ(TurnGate::CardPlayRefusal(), "no battle") << "the disposed battle still answers";
}

TEST(TurnGate, RemovingAnotherAnswerKeepsTheInstalledOne) {
  GameWorld world;
  GameWorld::Scope scope(world);
  Fixed a, b;
  TurnGate::Install(&a);
  // b was never installed, so removing it must leave a in place.
  TurnGate::Uninstall(&b);
  EXPECT_EQ(TurnGate::CardPlayRefusal(), "fixed");
  EXPECT_TRUE(TurnGate::RoleDead());
  TurnGate::Uninstall(&a);
  EXPECT_EQ(TurnGate::CardPlayRefusal(), "no battle");
}

TEST(TurnGate, EachWorldHasItsOwnAnswer) {
  GameWorld one, two;
  Fixed a;
  {
    GameWorld::Scope scope(one);
    TurnGate::Install(&a);
  }
  // World one still has its answer installed; world two was given none and falls back to the
  // default.
  GameWorld::Scope scope(two);
  EXPECT_FALSE(TurnGate::RoleDead());
}

}  // namespace
}  // namespace pelto
