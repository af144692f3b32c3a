// Whole-run rules found broken by playing the shipped game: the piles keep
// every card through the round's end, and a continued run keeps no bonus of
// a buff the save dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DriverSession.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

std::map<int, int> Count(const std::vector<int>& ids) {
  std::map<int, int> n;
  for (int id : ids) ++n[id];
  return n;
}

// Ending the turn without playing: three rounds deal the whole deck of nine,
// the next three deal the reshuffled discard pile, which must be the same
// nine cards.
TEST(RunIntegrity, TheUnplayedHandGoesToTheDiscardPileCardForCard) {
  for (int seed : {1, 2, 3}) {
    DriverSession d({"--seed", std::to_string(seed)});
    Json s = d.Do("newrun 1 0");  // the Warden: nine cards, three a round
    s = d.Do("run");
    std::vector<int> firstDeal, secondDeal;
    for (int round = 1; round <= 6 && !s.is_null(); ++round) {
      auto hand = s["hand"].get<std::vector<int>>();
      (round <= 3 ? firstDeal : secondDeal)
          .insert((round <= 3 ? firstDeal : secondDeal).end(), hand.begin(), hand.end());
      d.Do("endturn");
      s = d.Do("run");
    }
    ASSERT_FALSE(s.is_null());
    ASSERT_EQ(s["deck"].size(), 9u) << "the test needs a deck of three rounds";
    auto deck = Count(s["deck"].get<std::vector<int>>());
    EXPECT_EQ(Count(firstDeal), deck) << "seed " << seed;
    EXPECT_EQ(Count(secondDeal), deck) << "seed " << seed;
    EXPECT_EQ(d.Finish(), 0);
  }
}

// Equipment lent on layer 1 gives +2 attack while it lies there; on layer 2
// it is gone. Continuing the run saved on entering layer 2 must not bring
// the bonus back without the equipment.
TEST(RunIntegrity, AContinuedRunDoesNotKeepTheLastLayersEquipmentBonus) {
  TempDir data;
  Json live;
  {
    DriverSession d({"--seed", "19", "--data", data.Path()});
    d.Do("newrun 1 0");
    d.Do("run");
    d.Do("tap 4");  // opens the cell of a Rusty Blade, which is lent at once
    Json lent = d.Do("run");
    ASSERT_EQ(lent["role"]["atk"], 2);
    d.Do("winlayer");
    d.Do("run");
    // Going on without a reward: a second press when the first warns of the treasures left.
    if (d.Do("click LayerEnd nextbtn")["screen"].dump().find("LayerEnd") != std::string::npos)
      d.Do("click LayerEnd nextbtn");
    live = d.Do("run");
    ASSERT_EQ(live["layer"], 2);
    EXPECT_EQ(d.Finish(), 0);
  }
  DriverSession again({"--seed", "19", "--data", data.Path()});
  again.Do("continue");
  Json resumed = again.Do("run");
  ASSERT_EQ(resumed["layer"], 2);
  EXPECT_EQ(resumed["role"]["atk"], live["role"]["atk"]);
}

}  // namespace
}  // namespace pelto::test
