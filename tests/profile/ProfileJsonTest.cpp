// The profile as save text: the exact form, and what a reload restores.
#include <nlohmann/json.hpp>

#include "ProfileTestBase.h"
#include "abilities/BuffData.h"
#include "battle/BattleData.h"
#include "battle/LayerFlow.h"
#include "battle/RunFlow.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/WorldPtr.h"
#include "profile/GameAnaData.h"
#include "profile/PlayerUtil.h"
#include "profile/ProfileJson.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// Returns an object's member names in the order they are stored. That order is the order of the
// save text only because Json is ordered_json; plain nlohmann::json would sort the names and hide
// a changed order.
std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> k;
  for (auto& [name, v] : j.items()) k.push_back(name);
  return k;
}

class ProfileJsonTest : public ProfileTest {
 protected:
  // A run on layer 2 with changed state everywhere the save reaches.
  WorldPtr<RoleData> MidRun() {
    LayerFlow::StartRun(1, 1, false);
    Settle(200);
    // The first layer's battle is disposed before the second is entered, the same steps RunAt
    // takes to reach a later layer without winning the ones before it.
    BattleMgr::Dipose();
    auto next = MakeWorldPtr<BattleData>();
    next->Create(2, 1);
    BattleMgr::Inst().EnterBattle(next);
    Settle(200);
    auto role = GameData::Player()->Role;
    auto& ex = *role->Exdata;
    // The treasure and the card go in last on purpose: the tests look for treasure 6 and card 103
    // at the back of their lists.
    RoleExUtils::AddTreasure(TreasureData::CreateById(6));
    auto card = CardData::CreateById(103);
    card->IsLvUp = true;
    card->SetActNum(4);
    RoleExUtils::AddCardToPool(card, true);
    ex.SetGold(321);
    ex.SetSoulMax(70);
    ex.SetSoul(33);
    ex.SetScore(456);
    ex.SetNextKillId(7);
    ex.RebornCount = 2;
    ex.ShopRate = 40;
    ex.ShopRateAdd = 15;
    ex.EndHpNum = 5;
    ex.CardGetNum = 4;
    ex.UseCardSoul = 2;
    ex.IsMustRemoveCard = 1;
    ex.AnaData->MonKills = {3, 1, 0};
    ex.AnaData->MoneyGet = {70, 12};
    role->Attr.SetAttr(AttrConst::Atk, 6, false);
    role->Attr.SetAttr(AttrConst::Hp, 17, false);
    // This is the only buff the tests expect on the role. One test checks that loading drops it,
    // the other that it comes back with uid b1 and 2 times.
    auto buff = MakeWorldPtr<BuffData>();
    buff->BuffId = 3;
    buff->BuffUid = "b1";
    buff->BuffVars = {2};
    buff->SetTimes(2);
    role->BuffList.push_back(buff);
    GameData::Player()->SetMoney(250);
    GameData::Player()->SetPlayerName("Tester");
    GameData::Player()->CardLvUpList = {101};
    PlayerUtil::RemoveGuide(2);
    return role;
  }
};

TEST_F(ProfileJsonTest, ANewPlayerSerialisesToTheExactText) {
  const std::string uid = GameData::Player()->Uid;
  // The text pins the defaults as well as the form: role 1 open, guides 1 to 3, no money. It has
  // no "Layer" member, which appears only in a save made during a run.
  EXPECT_EQ(GameData::User()->SaveJson(),
            R"({"Player":{"Uid":")" + uid +
                R"(","RoleId":0,"Role":null,"OpenRoleList":[1],"CardLvUpList":[],"RoleInfos":{"RoleInfoList":[]},)"
                R"("GuideList":[1,2,3],"PlayerName":"New Hero","Money":0}})");
  // The uid is spliced into the expected text, so an empty one would still match there and has to
  // be checked by itself.
  EXPECT_FALSE(uid.empty());
  EXPECT_NE(GameData::User()->uuid.find("User"), std::string::npos);  // set, but never written
}

TEST_F(ProfileJsonTest, MembersAreWrittenInTheirOrderAndTheOthersLeftOut) {
  MidRun();
  Json j = Json::parse(GameData::User()->SaveJson());
  const Json& role = j["Player"]["Role"];
  const Json& ex = role["Exdata"];
  // The cases hold pointers into `j`. ordered_json keeps its members in a vector, so adding a
  // member to `j` while they are in use could leave them dangling.
  const std::vector<std::pair<const Json*, std::vector<std::string>>> cases = {
      {&j, {"Player"}},
      {&j["Player"],
       {"Uid", "RoleId", "Role", "OpenRoleList", "CardLvUpList", "RoleInfos", "GuideList", "PlayerName", "Money",
        "Layer"}},
      {&j["Player"]["RoleInfos"], {"RoleInfoList"}},
      {&j["Player"]["RoleInfos"]["RoleInfoList"][0], {"RoleId", "LevelLayer"}},
      {&role,
       {"Exdata", "GameLevel", "GameLayer", "Attr", "BuffList", "SkillList", "UnitId", "UnitType", "Uid", "PosIndex",
        "IsShow"}},
      {&role["Attr"], {"AttrMap", "IsDead", "Uid"}},
      {&role["BuffList"][0], {"BuffId", "BuffVars", "AllLong", "BuffUid", "Times"}},
      {&ex,
       {"TreasureList", "AllCardList", "IsMustRemoveCard", "CardGetNum", "AnaData", "UseCardSoul", "CardIdPool",
        "RebornCount", "ShopRate", "ShopRateAdd", "EndHpNum", "Gold", "SoulMax", "Soul", "NextKillId", "Score"}},
      {&ex["TreasureList"][0], {"TreasureId", "IsRemove"}},
      {&ex["AllCardList"][0], {"CardId", "IsMonment", "IsLvUp", "ActNum"}},
      {&ex["AnaData"], {"MaxLayer", "MonKills", "MoneyGet", "TreasureNum", "CardNum"}},
  };
  // Whole lists are compared, so a member that is added, lost or moved fails the case, and the
  // object is printed with the failure.
  for (auto& [obj, keys] : cases) EXPECT_EQ(Keys(*obj), keys) << obj->dump();
  // LevelLayer has one slot per difficulty. MidRun plays difficulty 1 and enters layer 2, so slot
  // 1 holds 2 and the others stay 0.
  EXPECT_EQ(j["Player"]["RoleInfos"]["RoleInfoList"][0]["LevelLayer"], Json::array({0, 2, 0, 0}));
  EXPECT_EQ(ex["AllCardList"].back(), Json::parse(R"({"CardId":103,"IsMonment":false,"IsLvUp":true,"ActNum":4})"));
  // Attributes are keyed by their number as text: the Atk that MidRun set to 6 is found under "3".
  EXPECT_EQ(role["Attr"]["AttrMap"]["3"], 6);
}

// A save of an older build holds no layer in progress.
TEST_F(ProfileJsonTest, AnOlderMidRunProfileReloadsWhole_ButItsBuffs_AndPlaysOn) {
  auto role = MidRun();
  BattleMgr::Inst().ResumePoint = nullptr;  // the save cannot fall back to the layer's entry
  ASSERT_TRUE(Save().SaveUser());
  Json saved = Json::parse(SavedText());
  saved["Player"].erase("Layer");
  WriteSavedText(saved.dump());
  // Makes sure the buff did reach the file, so that the empty list after the reload is the work of
  // loading and not of saving.
  ASSERT_EQ(saved["Player"]["Role"]["BuffList"].size(), 1u);
  const std::string uid = GameData::Player()->Uid;

  // Cleared so that the counts below hold only events sent while the profile was being loaded.
  events.clear();
  Restart();
  ASSERT_TRUE(GameData::Player() && GameData::Player()->Role);
  // Taken before the run is continued, because entering the layer deals cards and would change the
  // state that is compared with the save.
  Json reloaded = Json::parse(GameData::User()->SaveJson());
  saved["Player"]["Role"]["BuffList"] = Json::array();  // dropped on load
  EXPECT_EQ(reloaded, saved);
  // The uuid is not part of the save text, so a loaded profile has none, unlike the new player,
  // whose uuid contains "User".
  EXPECT_EQ(GameData::User()->uuid, "");
  EXPECT_EQ(GameData::User()->channel, "debug");
  EXPECT_EQ(GameData::Player()->Uid, uid);
  // Properties were set through their setters.
  EXPECT_GE(Count("UpdateMoney"), 1);
  EXPECT_GE(Count("UpdateGold"), 1);

  ASSERT_TRUE(RunFlow::ContinueRun());
  Settle();
  auto& b = BattleMgr::Inst();
  ASSERT_TRUE(b.Bdata);
  EXPECT_EQ(b.Bdata->BattleLayer, 2);
  EXPECT_EQ(b.Bdata->BattleLevel, 1);
  auto& ex = *GameData::Player()->Role->Exdata;
  EXPECT_EQ(ex.HandCardList.size(), 4u);  // piles rebuilt from the deck, CardGetNum cards drawn
  // The three piles together must be as large as the deck; a card lost or dealt twice while they
  // are rebuilt would change the sum.
  EXPECT_EQ(ex.HandCardList.size() + ex.UnUseCardList.size() + ex.UsedCardList.size(), ex.AllCardList.size());
  EXPECT_EQ(ex.TreasureList.back()->TreasureId, 6);
  EXPECT_TRUE(ex.TreasureList.back()->TSkill());  // the skill comes back on first use
  EXPECT_EQ(GameData::Player()->Role->BuffList.size(), 0u);
}

// With the layer in progress the run comes back as it was left: its buffs,
// its hand and piles, its board.
TEST_F(ProfileJsonTest, AMidRunProfileWithItsLayerResumesTheBattleAsItWasLeft) {
  MidRun();
  ASSERT_TRUE(Save().SaveUser());
  ASSERT_TRUE(Json::parse(SavedText())["Player"]["Layer"].contains("Board")) << "saved in the role's idle turn";
  // Piles are compared by card id because the restart builds new card objects, so pointers from
  // before it could never match.
  auto ids = [](const std::vector<WorldPtr<CardData>>& pile) {
    std::vector<int> out;
    for (auto& c : pile) out.push_back(c->CardId);
    return out;
  };
  // This reference points into the role that Restart lets go. The ids and cells are copied out
  // first, and `before` must not be used after that.
  auto& before = *GameData::Player()->Role->Exdata;
  const auto hand = ids(before.HandCardList), draw = ids(before.UnUseCardList);
  std::vector<int> cells;
  for (auto& m : BattleMgr::Inst().Bdata->MonList) cells.push_back(m->PosIndex);

  Restart();
  // No frames are stepped between here and the checks, so they see what loading restored and not
  // what the battle did afterwards.
  ASSERT_TRUE(RunFlow::ContinueRun());
  auto& ex = *GameData::Player()->Role->Exdata;
  EXPECT_EQ(ids(ex.HandCardList), hand);
  EXPECT_EQ(ids(ex.UnUseCardList), draw);
  ASSERT_EQ(GameData::Player()->Role->BuffList.size(), 1u);
  EXPECT_EQ(GameData::Player()->Role->BuffList[0]->BuffUid, "b1");
  EXPECT_EQ(GameData::Player()->Role->BuffList[0]->Times(), 2);
  std::vector<int> after;
  for (auto& m : BattleMgr::Inst().Bdata->MonList) after.push_back(m->PosIndex);
  EXPECT_EQ(after, cells);
  EXPECT_EQ(BattleMgr::Inst().StepIndex(), 3) << "the role's turn goes on";
}

// One damaged save, held as plain text. The test compresses it before writing, so unpacking
// succeeds and only the content is wrong.
struct BadSave {
  const char* what;
  std::string text;
};

TEST_F(ProfileJsonTest, AProfileThatDoesNotReadBackIsMovedAsideAndTheBackupLoaded) {
  // Two saves with different money tell the files apart: the second save turns the first into the
  // backup. Reading 5 back therefore means the backup was used, and 9 would mean the save itself
  // was.
  GameData::Player()->SetMoney(5);
  ASSERT_TRUE(Save().SaveUser());
  GameData::Player()->SetMoney(9);
  ASSERT_TRUE(Save().SaveUser());
  std::string good = SavedText();
  // Works on a copy of `good`, so the cases do not add up. If `from` is not in the text, find
  // gives npos and replace throws, so a changed save form cannot quietly leave a case undamaged.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::vector<BadSave> cases = {
      {"money as text", replaced("\"Money\":9", "\"Money\":\"nine\"")},
      {"money past 32 bits", replaced("\"Money\":9", "\"Money\":4294967296")},
      {"a fractional role id", replaced("\"RoleId\":0", "\"RoleId\":0.5")},
      {"no Player", R"({"Player":null})"},
      {"a list where an object belongs", replaced("\"RoleInfos\":{\"RoleInfoList\":[]}", "\"RoleInfos\":[]")},
  };
  for (auto& c : cases) {
    Bytes bytes = Util::CompressBytes(Bytes(c.text.begin(), c.text.end()));
    std::ofstream(SaveFile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Taking the captured lines empties the log, so the message looked for below must come from
    // this case's restart.
    Logs();
    Restart();
    EXPECT_EQ(GameData::Player()->Money(), 5) << c.what;  // the backup, one save older
    std::string logs = Logs();
    EXPECT_NE(logs.find("cannot be loaded"), std::string::npos) << c.what << "\n" << logs;
    ASSERT_TRUE(Save().SaveUser());  // the loaded backup becomes the save again
  }
}

TEST_F(ProfileJsonTest, WithoutASaveOrABackupAFreshProfileStarts) {
  // Nothing has been saved in this test yet, so the restart finds no file at all and must make a
  // new profile, which shows in its different uid.
  std::string before = GameData::Player()->Uid;
  Restart();
  EXPECT_NE(GameData::Player()->Uid, before);
  EXPECT_EQ(GameData::Player()->Money(), 0);
  EXPECT_FALSE(GameData::Player()->Role);
  std::ofstream(SaveFile()) << "garbage";
  Restart();
  EXPECT_FALSE(GameData::Player()->Role);
  // The starting role list shows that the fresh profile was filled with its defaults and is not
  // just an empty object.
  EXPECT_EQ(GameData::Player()->OpenRoleList, std::vector<int>{1});
}

}  // namespace
}  // namespace pelto::test
