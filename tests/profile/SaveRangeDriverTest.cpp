// Saves that are well formed but hold impossible values, through
// pelto-headless: the run that cannot be continued is dropped with a reason
// and a tip, the rest of the profile stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "app/Util.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::string kTip = "tip: Saved run ended";  // word 42 of the fixture

std::vector<std::string> Args(const TempDir& data) {
  return {"--config", Fixture("profile-run"), "--data", data.Path(), "--seed", "5"};
}

std::string SavePath(const TempDir& data) { return data.Path() + "/Save/User.s"; }

// Unpacks the save in the test itself, so that its members can be examined and changed without
// going through the driver.
Json ReadSave(const TempDir& data) {
  std::ifstream in(SavePath(data), std::ios::binary);
  Bytes raw{std::istreambuf_iterator<char>(in), {}};
  auto plain = Util::DecompressBytes(raw);
  return Json::parse(std::string(plain->begin(), plain->end()));
}

// The save becomes `save`; no backup is left to fall back on.
void WriteSave(const TempDir& data, const Json& save) {
  std::string text = save.dump();
  Bytes packed = Util::CompressBytes(Bytes(text.begin(), text.end()));
  fs::remove(SavePath(data) + ".bak");
  std::ofstream(SavePath(data), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
}

// Joins the text of the driver's "logs" replies, one entry to a line. It gives an empty string
// unless the script contains the logs command.
std::string Logs(const DriverResult& r) {
  std::string all;
  for (auto& l : r.With("logs"))
    for (auto& e : l["logs"]) all += e["text"].get<std::string>() + "\n";
  return all;
}

// A profile with money 77, an upgraded card and a run on layer 2.
class SaveRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Winning layer 1 and going on leaves a save on layer 2, which the tests then alter. The money
    // is set before the run starts and must outlast the loss of that run.
    auto r = RunDriver("money 77\nnewrun 1 0\nrun\nwinlayer\nrun\nnextlayer\nrun\nquit\n", Args(data));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    good = ReadSave(data);
    // The script upgrades no card, so the list is put into the JSON by hand; it reaches the disk
    // when a test writes its altered save.
    good["Player"]["CardLvUpList"] = {101};
    ASSERT_EQ(good["Player"]["Role"]["GameLayer"], 2);
  }

  // The save with the member at `pointer` set to `value`.
  Json With(const std::string& pointer, const Json& value) const {
    // Changes a copy, so `good` stays as it was and each case differs from it only in the member
    // it names.
    Json save = good;
    save[Json::json_pointer(pointer)] = value;
    return save;
  }

  TempDir data;
  Json good;
};

// One altered member and the reason the log must give for dropping the run.
struct Impossible {
  const char* pointer;
  Json value;
  const char* reason;
};

TEST_F(SaveRangeTest, ARunThatCannotBeContinuedIsDroppedWithAReasonAndATipAndTheProfileKept) {
  // The layer and difficulty cases lie outside their ranges at both ends. UnitId is changed alone,
  // so it no longer agrees with the profile's role 1, and AttrMap entry 2 is the hit points.
  const std::vector<Impossible> cases = {
      {"/Player/Role/GameLayer", 9999, "layer 9999 is outside 1..30"},
      {"/Player/Role/GameLayer", -1, "layer -1 is outside 1..30"},
      {"/Player/Role/GameLayer", 0, "layer 0 is outside 1..30"},
      {"/Player/Role/GameLevel", 3, "difficulty 3 is outside 0..2"},
      {"/Player/Role/GameLevel", -1, "difficulty -1 is outside 0..2"},
      {"/Player/Role/Exdata/Gold", -5, "gold -5 is negative"},
      {"/Player/Role/Exdata/Score", -1, "score -1 is negative"},
      {"/Player/Role/Exdata/RebornCount", -1, "rebirths -1 is negative"},
      {"/Player/Role/Exdata", nullptr, "it has no run state"},
      {"/Player/Role/UnitId", 2, "the profile's role 1 is not the run's role 2"},
      {"/Player/Role/Attr/AttrMap/2", 0, "the role has no hit points left"},
  };
  for (auto& c : cases) {
    std::string what = std::string(c.pointer) + " = " + c.value.dump();
    WriteSave(data, With(c.pointer, c.value));
    // The state is asked for before continue, because continue is expected to fail and end the
    // session with exit code 1.
    auto r = RunDriver("start\nlogs\nstate\ncontinue\n", Args(data));
    EXPECT_EQ(r.exitCode, 1) << what << "\n" << r.out;  // refused, not a crash or a broken battle
    EXPECT_NE(r.out.find("continue: no saved run"), std::string::npos) << what << "\n" << r.out;
    std::string logs = Logs(r);
    EXPECT_NE(logs.find("the saved run cannot be continued and is dropped: " + std::string(c.reason)),
              std::string::npos)
        << what << "\n"
        << logs;
    EXPECT_NE(logs.find(kTip), std::string::npos) << what;
    auto profile = r.LastState()["profile"];
    // Only the run is gone; the uid, the upgraded card and the money must come through unchanged.
    EXPECT_TRUE(profile["run"].is_null()) << what;
    EXPECT_EQ(profile["uid"], good["Player"]["Uid"]) << what;
    EXPECT_EQ(profile["cardlvup"], Json::array({101})) << what;
    EXPECT_EQ(r.LastState()["money"], 77) << what;
  }
}

TEST_F(SaveRangeTest, ARoleTheTablesDoNotHaveIsDroppedAndANewRunCanStart) {
  Json save = With("/Player/Role/UnitId", 77);
  // Both role ids are set to 77 so that they agree. With UnitId alone the run would be dropped for
  // the mismatch, and the check against the role table would not be the one tested.
  save["Player"]["RoleId"] = 77;
  WriteSave(data, save);
  auto r = RunDriver("start\nlogs\nnewrun 1 0\nrun\nstate\n", Args(data));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(Logs(r).find("is dropped: role 77 is not in the role table"), std::string::npos) << Logs(r);
  EXPECT_EQ(r.LastState()["layer"], 1);
  EXPECT_EQ(r.LastState()["profile"]["uid"], good["Player"]["Uid"]);
}

TEST_F(SaveRangeTest, ValuesAtTheEndsOfTheirRangesAreKept) {
  // Each save is paired with the layer on which it must continue: the altered GameLayer where that
  // is the change, otherwise the 2 from SetUp.
  const std::vector<std::pair<Json, int>> cases = {
      {With("/Player/Role/GameLayer", 30), 30},
      {With("/Player/Role/GameLayer", 1), 1},
      {With("/Player/Role/Exdata/Gold", 0), 2},
      {With("/Player/Role/Exdata/RebornCount", 0), 2},
      {With("/Player/Money", 0), 2},
  };
  for (auto& [save, layer] : cases) {
    WriteSave(data, save);
    auto r = RunDriver("start\nlogs\ncontinue\nrun\nstate\n", Args(data));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.LastState()["layer"], layer);
    // The missing tip shows that the run was accepted as saved and not dropped.
    EXPECT_EQ(Logs(r).find(kTip), std::string::npos);
  }
  // The hardest difficulty is a difficulty.
  auto r = RunDriver("newrun 1 2\nrun\nquit\n", Args(data));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto again = RunDriver("continue\nrun\nstate\n", Args(data));
  ASSERT_EQ(again.exitCode, 0) << again.out;
  // 2 is the upper end of the range 0..2. Here the save comes from a game played at that
  // difficulty and is read by a second session on the same folder.
  EXPECT_EQ(again.LastState()["level"], 2);
}

TEST_F(SaveRangeTest, NegativeMoneyAndImpossibleLayerRecordsAreResetAndTheRunKept) {
  Json save = With("/Player/Money", -5);
  // One record mixes good and bad layers: 9999 and -1 lie outside 0..30 and become 0, while 2 and
  // the limit 30 stay, giving 2, 0, 0, 30.
  save["Player"]["RoleInfos"]["RoleInfoList"] = {{{"RoleId", 1}, {"LevelLayer", {2, 9999, -1, 30}}}};
  WriteSave(data, save);
  auto r = RunDriver("start\nlogs\nstate\ncontinue\nrun\nstate\n", Args(data));
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::string logs = Logs(r);
  EXPECT_NE(logs.find("saved money -5 is negative; set to 0"), std::string::npos) << logs;
  EXPECT_NE(logs.find("saved layer record 9999 of role 1 is outside 0..30; set to 0"), std::string::npos) << logs;
  EXPECT_EQ(logs.find(kTip), std::string::npos);
  // Picks out the replies to the two state commands, the first from before the run is continued
  // and the second from inside it. The size is asserted first because both are then read by index.
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["money"], 0);
  EXPECT_EQ(states[0]["profile"]["roleinfos"], Json::parse(R"([{"role":1,"layers":[2,0,0,30]}])"));
  EXPECT_EQ(states[1]["layer"], 2);
}

}  // namespace
}  // namespace pelto::test
