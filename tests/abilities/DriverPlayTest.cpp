/*
 * Plays battles through the driver with text scripts and checks the JSON state lines it prints.
 * Three tests first run a script that only opens the layer, to learn which hand, monsters and
 * elements the seed gives. They then start again with the same opening and add commands written
 * from that report. This works only while the config, the seed and the opening commands are the
 * same in every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverRun.h"

namespace pelto::test {

namespace {
using Json = nlohmann::ordered_json;

// Opens every cell of a fresh layer 1: the crosses around 1, 7, 8 and 14
// cover the grid exactly once.
const char* kOpenAll = "newrun 1 0\nrun\ntap 1\nrun\ntap 7\nrun\ntap 8\nrun\ntap 14\nrun\n";

// Shared by all runs, because a different seed or config would make the cells and hand positions
// learned in the first run wrong for the next.
std::vector<std::string> Args() { return {"--config", Fixture("abilities-basic"), "--seed", "5"}; }

// The hand as the driver reports it; plays are written against it so that
// the script stays right whatever order the seed deals.
struct Hand {
  std::vector<int> ids;
  // Writes the command and takes the card out of ids, so calls must come in the order the script
  // plays them. With {106, 108, 115}, playing 108 gives index 1, and 115 then moves from index 2
  // to 1.
  std::string Play(int id, int cell) {
    auto it = std::find(ids.begin(), ids.end(), id);
    EXPECT_NE(it, ids.end()) << "card " << id << " not in hand";
    int index = static_cast<int>(it - ids.begin());
    ids.erase(it);
    return "play " + std::to_string(index) + " " + std::to_string(cell) + "\nrun\n";
  }
};

// The result points into the given state, which must outlive it. Null means that no monster stands
// on the cell.
const Json* MonAt(const Json& state, int cell) {
  for (const Json& m : state["monsters"])
    if (m["cell"] == cell) return &m;
  return nullptr;
}
}  // namespace

TEST(DriverPlay, CardsOfEveryKindAgainstFixtureMonsters) {
  DriverResult open = RunDriver(std::string(kOpenAll) + "state\n", Args());
  ASSERT_EQ(open.exitCode, 0) << open.out;
  Json start = open.LastState();
  ASSERT_EQ(start["monsters"].size(), 3u);
  ASSERT_EQ(start["hand"].size(), 8u);
  std::vector<int> cells;
  for (const Json& m : start["monsters"]) {
    // A hidden monster would be missed by card 115, and the numbers below count on all three being
    // hit.
    ASSERT_TRUE(m["shown"].get<bool>());
    cells.push_back(m["cell"]);
  }
  Hand hand{start["hand"].get<std::vector<int>>()};
  int a = cells[0];

  std::string script = kOpenAll;
  script += hand.Play(106, a);  // phys 5: 1 on armour, 4 on hit points
  script += hand.Play(108, a);  // phys 2 and toxin 3
  script += "state\n";
  script += hand.Play(183, a);  // the toxin consumed: 3 x 2
  script += hand.Play(115, a);  // 4 on every revealed monster
  script += hand.Play(154, a);  // soul 6
  script += hand.Play(148, a);  // copy a card: the choice waits
  // Copied here because hand loses 144 further down. Six of the eight cards are gone, so two ids
  // remain to compare with the offered cards.
  std::vector<int> atChoice = hand.ids;
  script += "state\nchoose 0\nrun\nstate\n";
  script += "give treasure 5\nrun\n";
  // hand knows nothing of the copied card, but the copy joins at the end, so the position found
  // for 144 is still right.
  script += hand.Play(144, a);  // armour 5, draw 2
  script += "state\n";
  DriverResult r = RunDriver(script, Args());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  // One entry for each state command, in script order: after the toxin, at the open choice, after
  // the copy and after the armour card.
  ASSERT_EQ(states.size(), 4u);

  const Json& poisoned = states[0];
  ASSERT_NE(MonAt(poisoned, a), nullptr);
  // 50 - 4 - 2: the armour is gone after the first card, so the second lands in full.
  EXPECT_EQ((*MonAt(poisoned, a))["hp"], 44);
  EXPECT_EQ((*MonAt(poisoned, a))["def"], 0);
  ASSERT_EQ((*MonAt(poisoned, a))["buffs"].size(), 1u);
  EXPECT_EQ((*MonAt(poisoned, a))["buffs"][0]["id"], 2);
  EXPECT_EQ((*MonAt(poisoned, a))["buffs"][0]["times"], 3);

  const Json& choosing = states[1];
  EXPECT_EQ((*MonAt(choosing, a))["hp"], 44 - 6 - 4);
  EXPECT_TRUE((*MonAt(choosing, a))["buffs"].empty());
  for (int cell : {cells[1], cells[2]}) {
    EXPECT_EQ((*MonAt(choosing, cell))["hp"], 47) << cell;  // 4: 1 on armour
    EXPECT_EQ((*MonAt(choosing, cell))["act"], 6) << cell;  // six cards of cost 1
  }
  // One soul for each of the six cards played, and 6 more from card 154.
  EXPECT_EQ(choosing["role"]["soul"], 6 + 6);
  EXPECT_EQ(choosing["discard"], 6);
  ASSERT_TRUE(choosing["choice"].is_object());
  EXPECT_EQ(choosing["choice"]["num"], 2);
  EXPECT_EQ(choosing["choice"]["cards"].get<std::vector<int>>(), atChoice);

  const Json& copied = states[2];
  EXPECT_TRUE(copied["choice"].is_null());
  ASSERT_EQ(copied["hand"].size(), 3u);
  EXPECT_EQ(copied["hand"][2], atChoice[0]);
  EXPECT_EQ(copied["discard"], 6);  // the copy is not in the deck
  EXPECT_EQ(copied["deck"].size(), 8u);

  const Json& armoured = states[3];
  EXPECT_EQ(armoured["role"]["def"], 5);
  EXPECT_EQ(armoured["treasures"].get<std::vector<int>>(), (std::vector<int>{1, 5}));
  EXPECT_EQ(armoured["treasurecounts"].get<std::vector<int>>(), (std::vector<int>{0, 1}));
  EXPECT_EQ(armoured["hand"].size(), 2u + 2u);  // the two left, two drawn from the reshuffled pile
  // The six discarded cards lose two to the draw and gain 144, which makes 5. With the two drawn
  // and the one dealt card still in hand that is the whole deck of 8; the copy is extra.
  EXPECT_EQ(armoured["draw"].get<int>() + armoured["discard"].get<int>(), 6 - 2 + 1);
}

TEST(DriverPlay, TappingAGoldPileUsesItUnlessItsCellIsLocked) {
  DriverResult open = RunDriver(std::string(kOpenAll) + "state\n", Args());
  ASSERT_EQ(open.exitCode, 0) << open.out;
  Json start = open.LastState();
  const Json* gold = nullptr;
  for (const Json& e : start["elements"])
    if (e["id"] == 4) gold = &e;
  ASSERT_NE(gold, nullptr);
  int cell = (*gold)["cell"];
  // The seed decides whether the pile's cell is locked, so the test reads it from the first run
  // and covers either case.
  bool locked = (*gold)["locked"];
  DriverResult r = RunDriver(std::string(kOpenAll) + "tap " + std::to_string(cell) + "\nrun\nstate\n", Args());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  Json after = r.LastState();
  int gained = after["role"]["gold"].get<int>() - start["role"]["gold"].get<int>();
  if (locked) {
    EXPECT_EQ(gained, 0);
    EXPECT_EQ(after["elements"].size(), start["elements"].size());
  } else {
    EXPECT_GE(gained, 4);  // 5 on layer 1, give or take 1
    EXPECT_LE(gained, 6);
    EXPECT_EQ(after["elements"].size(), start["elements"].size() - 1);
  }
}

TEST(DriverPlay, ClearingTheLayerOpensTheDoorAndTheDoorEndsTheLayer) {
  DriverResult open = RunDriver(std::string(kOpenAll) + "state\n", Args());
  ASSERT_EQ(open.exitCode, 0) << open.out;
  Hand hand{open.LastState()["hand"].get<std::vector<int>>()};
  // Card 115 takes only 4 from each monster by itself, so the attr command has to come before the
  // play for one card to clear the layer.
  std::string script = std::string(kOpenAll) + "attr 3 100\n" + hand.Play(115, 0) + "state\n";
  DriverResult cleared = RunDriver(script, Args());
  ASSERT_EQ(cleared.exitCode, 0) << cleared.out;
  Json s = cleared.LastState();
  EXPECT_TRUE(s["monsters"].empty());
  // -1 is no cell of the grid, so it still stands here if the layer has no door.
  int door = -1;
  for (const Json& e : s["elements"])
    if (e["id"] == 3) door = e["cell"];
  ASSERT_NE(door, -1);
  DriverResult left = RunDriver(script + "tap " + std::to_string(door) + "\nrun\nstate\n", Args());
  ASSERT_EQ(left.exitCode, 0) << left.out;
  EXPECT_EQ(left.LastState()["step"], 6);
}

TEST(DriverPlay, KillSkillStrikeAndCountInTheStateLine) {
  // 50 soul pays for the strike and is emptied by it; the 10 in the second script is too little,
  // and the driver then ends with exit code 1 and an error line.
  std::string script = std::string(kOpenAll) + "soul 50\nstrike\nrun\nstate\n";
  DriverResult first = RunDriver(script, Args());
  ASSERT_EQ(first.exitCode, 0) << first.out;
  Json s = first.LastState();
  EXPECT_EQ(s["role"]["soul"], 0);
  ASSERT_FALSE(s["role"]["killskill"].is_null());
  EXPECT_FALSE(s["role"]["killcount"].is_null());
  DriverResult refused = RunDriver(std::string(kOpenAll) + "soul 10\nstrike\n", Args());
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_FALSE(refused.With("error").empty());
}

TEST(DriverPlay, ChooseWithoutAChoiceIsAnError) {
  DriverResult r = RunDriver(std::string(kOpenAll) + "choose 0\n", Args());
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_FALSE(r.With("error").empty());
  // Only part of the message is compared, so the words around it may change.
  EXPECT_NE(r.With("error")[0]["error"].get<std::string>().find("no card choice"), std::string::npos);
}

}  // namespace pelto::test
