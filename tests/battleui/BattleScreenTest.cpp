#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "DriverRun.h"
#include "ui/battle/CardCom.h"

namespace pelto {
namespace {

TEST(HandLayoutTest, FanAroundTheMiddle) {
  struct Case {
    int n;
    std::vector<CardCom::Slot> slots;
  };
  // A card view narrow enough that the spacing is 100.
  const int w = 100;
  const Case cases[] = {
      {1, {{540, 300, 0}}},
      {2, {{490, 300, 0}, {590, 300, 0}}},
      {3, {{440, 303, -3}, {540, 300, 0}, {640, 303, 3}}},
      {4, {{390, 303, -3}, {490, 300, 0}, {590, 300, 0}, {690, 303, 3}}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < c.n; ++i) {
      CardCom::Slot s = CardCom::Layout(i, c.n, w);
      EXPECT_EQ(s.x, c.slots[i].x) << c.n << " cards, card " << i;
      EXPECT_EQ(s.y, c.slots[i].y) << c.n << " cards, card " << i;
      EXPECT_EQ(s.rotation, c.slots[i].rotation) << c.n << " cards, card " << i;
    }
  // Wide cards in a small hand spread by their own width.
  EXPECT_EQ(CardCom::Layout(1, 2, 220).x, 540 + 196 / 2);
}

using Json = nlohmann::ordered_json;

// The battle screen shows what the model holds: hand views, cell pages,
// monster views with their counters.
void ExpectViewMatchesModel(const Json& s, const std::string& where) {
  ASSERT_TRUE(s.contains("view") && s["view"].is_object()) << where;
  const Json& v = s["view"];
  EXPECT_EQ(v["hand"], s["hand"]) << where;
  EXPECT_EQ(v["shownCards"], s["hand"].size()) << where << ": a card left hidden after its drag";
  EXPECT_EQ(v["closed"], s["closed"]) << where;
  std::map<std::string, Json> views;
  for (auto& m : v["monsters"]) views[m["uid"].get<std::string>()] = m;
  ASSERT_EQ(views.size(), s["monsters"].size()) << where;
  for (auto& m : s["monsters"]) {
    auto it = views.find(m["uid"].get<std::string>());
    ASSERT_NE(it, views.end()) << where;
    EXPECT_EQ(it->second["visible"], m["shown"]) << where;
    std::string act = std::to_string(m["act"].get<int>()) + "/" + std::to_string(m["maxact"].get<int>());
    EXPECT_EQ(it->second["act"], act) << where;
    EXPECT_EQ(it->second["ready"], m["act"].get<int>() >= m["maxact"].get<int>()) << where;
  }
}

// A short played session through the menus, taps, drags, plays and rounds.
std::string Session() {
  std::ostringstream s;
  s << "start\nclick Main newgame\nclick RoleSelect startbtn\nrun\nstate\n";
  // A tap on a revealed monster opens its tip; the player closes it before going on.
  for (int cell : {5, 9, 6, 10, 0, 15}) s << "tap " << cell << "\nrun\nescape\nstate\n";
  // Two cards a round by dragging (the hand holds at least that many), then end it.
  for (int round = 0; round < 4; ++round) {
    for (int cell : {5, 6}) s << "drag 0 " << cell << "\nrun\nstate\n";
    s << "endturn\nrun\nstate\n";
  }
  return s.str();
}

TEST(BattleScreenTest, ViewsFollowTheModelThroughAPlayedSession) {
  auto r = test::RunDriver(Session(), {"--seed", "5"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 19u);
  int played = 0;
  size_t lastHand = 0;
  for (size_t i = 0; i < states.size(); ++i) {
    ExpectViewMatchesModel(states[i], "state " + std::to_string(i));
    if (i > 0 && states[i]["hand"].size() < lastHand) ++played;
    lastHand = states[i]["hand"].size();
  }
  EXPECT_GT(played, 2) << "drags should have played cards";
  // Over four rounds the monsters' counters filled and they struck the role.
  auto& last = states.back()["role"];
  EXPECT_LT(last["hp"].get<int>(), last["hpmax"].get<int>());
}

// A run started or continued over a battle still on screen shows its own
// hand and board, nothing of the battle it replaced.
TEST(BattleScreenTest, ARunStartedOverABattleShowsOnlyItsOwn) {
  test::TempDir data;
  auto r = test::RunDriver(
      "newrun 1 0\nrun\nsave\ntap 5\nrun\nnewrun 2 0\nrun\nstate\nendturn\nrun\nstate\n"
      "continue\nrun\nstate\n",
      {"--seed", "3", "--data", data.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 3u);
  for (size_t i = 0; i < states.size(); ++i) ExpectViewMatchesModel(states[i], "state " + std::to_string(i));
  EXPECT_EQ(states[0]["role"]["id"], 2);
}

// A layer continued from its entry in the same process starts from an empty
// hand, whatever the role held when play was left. The first run sees the
// first hints, so the second one saves nothing past its entry.
TEST(BattleScreenTest, ALayerContinuedFromItsEntryShowsOnlyTheHandItDraws) {
  test::TempDir data;
  auto r = test::RunDriver("newrun 1 0\nrun\ntap 5\nrun\nnewrun 1 0\nrun\nstate\ncontinue\nrun\nstate\n",
                           {"--seed", "3", "--data", data.Path()});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 2u);
  ASSERT_FALSE(states[0]["hand"].empty()) << "the premise: a hand held when play is left";
  EXPECT_EQ(states[1]["round"], 1) << "the layer begins again";
  ExpectViewMatchesModel(states[1], "after continue");
}

TEST(BattleScreenTest, RefusedAndOutsideDropsReturnTheCardAndPressesStayUsable) {
  // Cell 0 stays closed and the first card is a Strike, which needs a
  // revealed monster: dropped there it is refused and goes back.
  auto r = test::RunDriver(
      "start\nclick Main newgame\nclick RoleSelect startbtn\nrun\nstate\n"
      "drag 0 0\nrun\nstate\nlongpress 0\nstate\ntap 0\nrun\nstate\ndrag 1 out\nrun\nstate\n",
      {"--seed", "7"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 5u);
  ASSERT_EQ(states[0]["hand"][0], 1101) << "the premise: a Strike comes first";
  EXPECT_EQ(states[1]["hand"], states[0]["hand"]);
  EXPECT_EQ(states[1]["view"]["hand"], states[0]["hand"]);
  EXPECT_EQ(states[1]["view"]["marked"], 0);
  // A long press on a closed cell with nothing known there shows no tip, and
  // the cell still opens on the next tap.
  EXPECT_EQ(states[3]["closed"].size() < states[2]["closed"].size(), true);
  ExpectViewMatchesModel(states[3], "after the tap");
  // A card dropped outside every cell goes back to the hand too.
  EXPECT_EQ(states[4]["hand"], states[3]["hand"]);
  ExpectViewMatchesModel(states[4], "after a drop outside the grid");
}

}  // namespace
}  // namespace pelto
