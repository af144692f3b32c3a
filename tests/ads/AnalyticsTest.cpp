// Analytics: the events of scripted runs in the data folder's analytics file
// (a run won to the last layer over two sessions, an ad reward, a death), and
// the file itself: order, torn lines after a crash, a folder it cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "platform/AnalyticsFile.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;
using platform::AnalyticsFile;

std::string FileIn(const TempDir& data) { return data.Path() + "/" + AnalyticsFile::kFileName; }

// The events but the card and treasure ones, as [name, params].
Json RunEvents(const std::vector<Json>& events) {
  Json out = Json::array();
  for (auto& e : events)
    if (e["name"] != "获得卡牌" && e["name"] != "获得法宝") out.push_back(Json::array({e["name"], e["params"]}));
  return out;
}

TEST(AnalyticsTest, AScriptedRunReportsItsLayersAdsAndEndInOrder) {
  TempDir data;
  const std::vector<std::string> args = {"--config", Fixture("run-three-layers"), "--data", data.Path(), "--seed", "3"};
  // Layer 1 won, new cards by ad, on to layer 2; the session ends there.
  DriverResult first = RunDriver(
      "newrun 1 0\nrun\nframes 60\ngive card 1200\nwinlayer\nrun\nclick LayerEnd adbtn\nad "
      "finish\nrun\nnextlayer\nrun\n",
      args);
  ASSERT_EQ(first.exitCode, 0) << first.out;
  // The saved run continues at layer 2 and is won through the last layer, 3.
  DriverResult second =
      RunDriver("continue\nrun\nwinlayer\nrun\nnextlayer\nrun\nwinlayer\nrun\nstate\nconfirm gameend\nrun\n", args);
  ASSERT_EQ(second.exitCode, 0) << second.out;
  ASSERT_EQ(second.With("screen").back()["screen"], Json::parse(R"(["Battle","GameEnd"])"));
  // A new run lost on layer 1.
  DriverResult third = RunDriver("newrun 1 0\nrun\nattr 2 2\nendturn\nrun\nreborn decline\nrun\nstate\n", args);
  ASSERT_EQ(third.exitCode, 0) << third.out;

  int skipped = -1;
  auto events = AnalyticsFile::Read(FileIn(data), &skipped);
  EXPECT_EQ(skipped, 0);
  const Json expected = Json::parse(R"([
    ["进入新层", {"level": 0, "layer": 1, "role": 1}],
    ["通关一层", {"level": 0, "layer": 1, "role": 1}],
    ["激励广告", {"adtype": 2}],
    ["激励广告完成奖励", {"adtype": 2}],
    ["进入新层", {"level": 0, "layer": 2, "role": 1}],
    ["进入新层", {"level": 0, "layer": 2, "role": 1}],
    ["通关一层", {"level": 0, "layer": 2, "role": 1}],
    ["进入新层", {"level": 0, "layer": 3, "role": 1}],
    ["完成难度", {"roleid": 1, "level": 0}],
    ["进入新层", {"level": 0, "layer": 1, "role": 1}],
    ["该层失败", {"level": 0, "layer": 1, "role": 1}]
  ])");
  EXPECT_EQ(RunEvents(events), expected);
  for (auto& e : events) EXPECT_EQ(e["value"], 0) << e;
  bool card = false;
  for (auto& e : events) card = card || e == Json::parse(R"({"name":"获得卡牌","value":0,"params":{"cardid":"1200"}})");
  EXPECT_TRUE(card) << "card 1200 is reported as the text \"1200\"";
}

TEST(AnalyticsTest, TheDriverListsTheEventsWrittenSoFar) {
  DriverResult r = RunDriver("newrun 1 0\nrun\nanalytics\n", {"--config", Fixture("run-three-layers")});
  auto lists = r.With("analytics");
  ASSERT_EQ(lists.size(), 1u) << r.out;
  EXPECT_EQ(RunEvents(lists[0]["analytics"].get<std::vector<Json>>()),
            Json::parse(R"([["进入新层", {"level": 0, "layer": 1, "role": 1}]])"));
}

TEST(AnalyticsTest, EventsKeepTheirOrderAndTheirParametersOrder) {
  TempDir dir;
  const std::string path = dir.Path() + "/a.jsonl";
  {
    AnalyticsFile file(path);
    file.OnEvent("before init", 0, {});  // dropped, as a service does
    file.Init("id", "channel", "");
    for (int i = 0; i < 500; ++i) file.OnEvent("e", 0, {{"z", i}, {"a", std::to_string(i)}});
  }
  auto events = AnalyticsFile::Read(path);
  ASSERT_EQ(events.size(), 500u);
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(events[i]["params"]["z"], i);
    EXPECT_EQ(events[i]["params"].begin().key(), "z") << "parameters stay in the order sent";
  }
}

TEST(AnalyticsTest, ALineTornByACrashIsSkippedAndCutOffBeforeTheNextEvent) {
  TempDir dir;
  const std::string path = dir.Path() + "/a.jsonl";
  std::ofstream(path) << R"({"name":"one","value":0,"params":{}})"
                      << "\n"
                      << R"({"name":"two","value":0,"params":{}})"
                      << "\n"
                      << R"({"name":"thr)";
  int skipped = 0;
  auto torn = AnalyticsFile::Read(path, &skipped);
  ASSERT_EQ(torn.size(), 2u);
  EXPECT_EQ(skipped, 1);
  {
    AnalyticsFile file(path);
    file.Init("id", "channel", "");
    file.OnEvent("four", 0, {{"n", 4}});
    file.Flush();
    EXPECT_EQ(file.TakeError(), "");
  }
  auto events = AnalyticsFile::Read(path, &skipped);
  EXPECT_EQ(skipped, 0);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1]["name"], "two");
  EXPECT_EQ(events[2], Json::parse(R"({"name":"four","value":0,"params":{"n":4}})"));
}

TEST(AnalyticsTest, AFileThatCannotBeWrittenIsReportedOnce) {
  TempDir dir;
  AnalyticsFile file(dir.Path() + "/missing/a.jsonl");
  file.Init("id", "channel", "");
  file.OnEvent("e", 0, {});
  file.Flush();
  EXPECT_NE(file.TakeError().find("cannot open"), std::string::npos);
  EXPECT_EQ(file.TakeError(), "");
}

}  // namespace
}  // namespace pelto::test
