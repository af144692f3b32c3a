/*
 * Checks the player's profile: what a new user starts with, creating and clearing a run, spending
 * money, upgrading cards, guide steps, the last layer reached and the statistics of a run. The
 * PlayerUtil calls take no player; they work on the one GameData::Player() returns, and the cases
 * read the result back from its fields. The statistics case fills a GameAnaData of its own, apart
 * from the one the run keeps.
 */
#include <filesystem>

#include "UnitsTestBase.h"
#include "items/CardData.h"
#include "platform/WorldPtr.h"
#include "profile/GameAnaData.h"
#include "profile/PlayerUtil.h"
#include "units/MonsterData.h"

namespace pelto::test {
namespace {

class ProfileTest : public UnitsTest {};

TEST_F(ProfileTest, ANewPlayerIsNamedInTheLanguageShown) {
  ConfigManager::Registered().SetLanguage(TextLang::Zh);
  // Each language gets a new user, created after the switch, so the check is about the name a
  // player starts with and not about renaming an existing one.
  GameData::CreateUser();
  EXPECT_EQ(GameData::Player()->PlayerName(), "新英雄");
  ConfigManager::Registered().SetLanguage(TextLang::En);
  GameData::CreateUser();
  EXPECT_EQ(GameData::Player()->PlayerName(), "New Hero");
}

TEST_F(ProfileTest, ABrandNewPlayer) {
  auto& p = *GameData::Player();
  EXPECT_EQ(GameData::User()->Player(), GameData::Player());
  // rfind with position 0 can match only at the very start, so this is a prefix test. The next
  // line makes sure that something follows the prefix.
  EXPECT_EQ(GameData::User()->uuid.rfind("User", 0), 0u);
  EXPECT_GT(GameData::User()->uuid.size(), 4u);
  EXPECT_EQ(GameData::User()->channel, "debug");
  EXPECT_FALSE(p.Uid.empty());
  EXPECT_EQ(p.PlayerName(), "New Hero") << "the word table's default name";
  EXPECT_EQ(p.Money(), 0);
  EXPECT_EQ(p.OpenRoleList, std::vector<int>{1});
  EXPECT_TRUE(p.CardLvUpList.empty());
  EXPECT_EQ(p.GuideList, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(p.RoleInfos.RoleInfoList.empty());
  EXPECT_EQ(p.Role, nullptr);
  EXPECT_EQ(p.RoleId, 0);
}

TEST_F(ProfileTest, ARunIsCreatedAndCleared) {
  auto& p = *GameData::Player();
  p.CreateRole(2, 1, false);
  EXPECT_EQ(p.RoleId, 2);
  ASSERT_TRUE(p.Role);
  EXPECT_EQ(p.Role->UnitId, 2);
  EXPECT_EQ(p.Role->GameLevel, 1);
  p.ClearRole();
  EXPECT_EQ(p.Role, nullptr);
  // A cleared run leaves -1, while a brand new player has 0. Role is null in both states, so it is
  // the surer sign that no run is going on.
  EXPECT_EQ(p.RoleId, -1);
}

TEST_F(ProfileTest, MoneyIsCheckedBeforeItIsSpent) {
  GameData::Player()->SetMoney(40);
  EXPECT_EQ(Count("UpdateMoney"), 1);
  // 41 is more than the 40 held, so the call returns false and takes nothing. The exact amount is
  // enough and leaves 0.
  EXPECT_FALSE(PlayerUtil::CheckAndChangeMoney(41));
  EXPECT_EQ(GameData::Player()->Money(), 40);
  EXPECT_TRUE(PlayerUtil::CheckMoney(40));
  EXPECT_TRUE(PlayerUtil::CheckAndChangeMoney(40));
  EXPECT_EQ(GameData::Player()->Money(), 0);
}

TEST_F(ProfileTest, UpgradingACardTwiceListsItTwiceAndDealsItUpgraded) {
  EXPECT_FALSE(CardData::CreateById(101)->IsLvUp);
  PlayerUtil::AddCardLvUp(101);
  logs();
  // The repeat is logged but not refused: 101 is added again, so readers of CardLvUpList must
  // expect duplicates.
  PlayerUtil::AddCardLvUp(101);
  EXPECT_TRUE(Logged("该卡牌已经升级 101"));
  EXPECT_EQ(GameData::Player()->CardLvUpList, (std::vector<int>{101, 101}));
  EXPECT_TRUE(CardData::CreateById(101)->IsLvUp);
}

TEST_F(ProfileTest, UpgradingACardSavesTheProfile) {
  const std::string file = dataDir.Path() + "/Save/User.s";
  // The file must be absent at first, or its presence at the end would not prove that the upgrade
  // wrote it.
  ASSERT_FALSE(std::filesystem::exists(file));
  PlayerUtil::AddCardLvUp(102);
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(ProfileTest, GuideStepsAreRemovedOnce) {
  EXPECT_TRUE(PlayerUtil::CheckGuide(2));
  PlayerUtil::RemoveGuide(2);
  EXPECT_FALSE(PlayerUtil::CheckGuide(2));
  // Step 9 is not in the list, and removing it changes nothing; the 1 and 3 left over come from
  // removing 2.
  PlayerUtil::RemoveGuide(9);
  EXPECT_EQ(GameData::Player()->GuideList, (std::vector<int>{1, 3}));
}

TEST_F(ProfileTest, TheLastLayerPerRoleAndDifficultyIsOverwritten) {
  PlayerUtil::ChangeRoleLevelInfo(1, 2, 5);
  PlayerUtil::ChangeRoleLevelInfo(1, 2, 3);  // no maximum is kept
  PlayerUtil::ChangeRoleLevelInfo(2, 0, 4);
  PlayerUtil::ChangeRoleLevelInfo(1, 7, 9);  // no such difficulty: refused
  auto& list = GameData::Player()->RoleInfos.RoleInfoList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].RoleId, 1);
  // One slot for each difficulty from 0 to 3. Slot 2 holds the 3 written last, not the higher 5
  // before it, and the refused difficulty 7 leaves no trace.
  EXPECT_EQ(list[0].LevelLayer, (std::vector<int>{0, 0, 3, 0}));
  EXPECT_EQ(list[1].RoleId, 2);
  EXPECT_EQ(list[1].LevelLayer, (std::vector<int>{4, 0, 0, 0}));
}

TEST_F(ProfileTest, RunStatisticsCountKillsByGradeAndMoneyByKind) {
  NewRun();
  GameAnaData ana;
  ana.Init(50);
  for (int id : {1, 3, 3, 2}) {
    auto mon = MakeWorldPtr<MonsterData>();
    mon->Create(id, 1);
    ana.KillMon(mon);
  }
  // One slot for each grade. Monster 3 was killed twice and accounts for the 2 in the last slot;
  // monsters 1 and 2 fill the other two.
  EXPECT_EQ(ana.MonKills, (std::vector<int>{1, 1, 2}));
  ana.GetMoney(0, 7);
  ana.GetMoney(1, 3);
  ana.GetMoney(5, 3);  // no such kind: ignored
  // Init(50) puts the starting gold in slot 0, so 50 + 7 gives 57. Slot 1 starts at 0 and holds
  // just the 3.
  EXPECT_EQ(ana.MoneyGet, (std::vector<int>{57, 3}));
}

}  // namespace
}  // namespace pelto::test
