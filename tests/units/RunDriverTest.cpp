// A run as the driver plays it: the role, its run state and a monster's
// action counter inside the real step machine.
#include <gtest/gtest.h>

#include <string>

#include "DriverRun.h"

namespace pelto::test {
namespace {

std::vector<std::string> Args(const std::string& seed = "3") {
  return {"--config", Fixture("units-basic"), "--seed", seed};
}

TEST(RunDriverTest, ANewRunStartsFromTheRolesRowAndDrawsTheRoundsCards) {
  auto r = RunDriver("newrun 1 0\nrun\nstate\n", Args());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto s = r.LastState();
  auto& role = s["role"];
  EXPECT_EQ(role["hp"], 40);
  EXPECT_EQ(role["hpmax"], 40);
  EXPECT_EQ(role["atk"], 0);
  EXPECT_EQ(role["def"], 0);
  EXPECT_EQ(role["gold"], 50);
  EXPECT_EQ(role["soulmax"], 50);
  EXPECT_EQ(role["reborn"], 1);
  EXPECT_EQ(role["endhp"], 3);
  EXPECT_EQ(s["treasures"], nlohmann::ordered_json::array({1}));
  EXPECT_EQ(s["deck"], nlohmann::ordered_json::array({101, 101, 101, 102, 102}));
  EXPECT_EQ(s["hand"].size(), 3u);  // cardnum 3
  EXPECT_EQ(s["draw"], 2);
}

TEST(RunDriverTest, TheStartBonusRaisesTheRoleBeforeTheFirstLayer) {
  auto r = RunDriver("newrun 1 0 bonus\nrun\nstate\n", Args());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto role = r.LastState()["role"];
  EXPECT_EQ(role["hpmax"], 60);
  EXPECT_EQ(role["hp"], 60);
  EXPECT_EQ(role["atk"], 2);
}

// Speed 3 at difficulty 0: the counter fills at 3. Three cards costing 4 in
// all bring it to 4; the monster attacks once and keeps 1 for the next cycle.
TEST(RunDriverTest, AFullCounterAttacksOnceAndCarriesTheRestOver) {
  auto first = RunDriver("newrun 1 0\nrun\nstate\n", Args());
  ASSERT_EQ(first.exitCode, 0) << first.out;
  auto start = first.LastState();
  ASSERT_EQ(start["monsters"].size(), 1u);
  std::string cell = std::to_string(start["monsters"][0]["cell"].get<int>());
  int cost = 0;
  for (auto& id : start["hand"]) cost += id == 102 ? 2 : 1;  // fixture act costs
  ASSERT_GE(cost, 4);

  std::string script = "newrun 1 0\nrun\ntap " + cell + "\nrun\n";
  for (int i = 0; i < 3; ++i) script += "play 0 " + cell + "\nrun\n";
  script += "state\nendturn\nrun\nstate\n";
  auto r = RunDriver(script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  auto mon = states[0]["monsters"][0];
  EXPECT_TRUE(mon["shown"].get<bool>());
  EXPECT_EQ(mon["maxact"], 3);
  EXPECT_EQ(mon["act"], cost);
  EXPECT_TRUE(states[0]["hand"].empty());

  auto after = states[1];
  EXPECT_EQ(after["round"], 2);
  EXPECT_EQ(after["step"], 3);
  EXPECT_EQ(after["monsters"][0]["act"], cost - 3);
  // Hit once for the rat's attack 3 (2 + the layer-1 point) and once for the round's cost 3.
  EXPECT_EQ(after["role"]["hp"], 40 - 3 - 3);
}

TEST(RunDriverTest, ArmourAndTheHandStayBehindAtTheNextLayerButHitPointsCarryOver) {
  auto r = RunDriver("newrun 1 0\nrun\nattr 4 7\nattr 2 25\nwinlayer\nrun\nstate\nnextlayer\nrun\nstate\n", Args());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0]["role"]["def"], 7);
  EXPECT_EQ(states[0]["discard"], 3);  // the layer's end discarded the hand
  auto next = states[1];
  EXPECT_EQ(next["layer"], 2);
  EXPECT_EQ(next["role"]["def"], 0);
  EXPECT_EQ(next["role"]["hp"], 25);
  EXPECT_EQ(next["role"]["gold"], 60);      // layer 1 pays 1 / 3 + 10
  EXPECT_EQ(next["role"]["shoprate"], 40);  // no shop on layer 2 with this seed: the rate grew again
  EXPECT_EQ(next["discard"], 0);
  EXPECT_EQ(next["hand"].size() + next["draw"].get<size_t>(), 5u);  // the whole deck was dealt anew
}

}  // namespace
}  // namespace pelto::test
