// Continuing a saved run goes on from exactly the point of the save: a run
// saved, closed and continued in a second process ends in the same state as
// the same run played through in one.
#include <gtest/gtest.h>
#include <zlib.h>

#include "DriverRun.h"
#include "DriverSession.h"

namespace pelto::test {
namespace {
using Json = nlohmann::ordered_json;

// Plays on whatever the board offers: each round every cell is tapped once
// and the first hand card is tried on each cell, then the round ends. The
// same answers give the same commands, so two copies of a run stay in step
// exactly as long as their states do.
void PlayRounds(DriverSession& d, int rounds) {
  for (int r = 0; r < rounds; ++r) {
    for (int cell : {5, 6, 9, 10, 1, 4, 14}) {
      Json s = d.Do("tap " + std::to_string(cell));
      s = d.Do("run");
      if (s.is_null() || s["step"] != 3) return;
      if (!s["hand"].empty()) d.Do("play 0 " + std::to_string(cell));
      d.Do("run");
    }
    d.Do("endturn");
    if (d.Do("run").is_null()) return;
  }
}

// The state without what belongs to the process rather than the run (its
// views, its ad network's loads).
Json Board(Json s) {
  s.erase("screen");
  s.erase("ad");
  return s;
}

std::string ReadSave(const std::string& data) {
  gzFile f = gzopen((data + "/Save/User.s").c_str(), "rb");
  std::string text;
  char buf[4096];
  for (int n; f && (n = gzread(f, buf, sizeof buf)) > 0;) text.append(buf, n);
  if (f) gzclose(f);
  return text;
}

void WriteSave(const std::string& data, const std::string& text) {
  gzFile f = gzopen((data + "/Save/User.s").c_str(), "wb");
  gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
  gzclose(f);
}

// A run saved in the role's idle turn, mid-layer, then played on: once in
// the same process, once continued in a new one with another seed (the
// generator must come from the save).
TEST(ExactResume, AContinuedRunEndsAsTheUninterruptedOne) {
  for (int seed : {3, 7, 19}) {
    TempDir data;
    Json live, resumed;
    {
      DriverSession d({"--seed", std::to_string(seed), "--data", data.Path()});
      d.Do("newrun 1 0");
      d.Do("run");
      PlayRounds(d, 2);
      d.Do("save");
      PlayRounds(d, 4);
      live = d.Do("state");
      EXPECT_EQ(d.Finish(), 0);
    }
    ASSERT_NE(ReadSave(data.Path()).find("\"Board\""), std::string::npos) << "the save holds no board";
    {
      // The first process's save is overwritten by its later layer entries; play it again to the save.
      TempDir again;
      DriverSession d({"--seed", std::to_string(seed), "--data", again.Path()});
      d.Do("newrun 1 0");
      d.Do("run");
      PlayRounds(d, 2);
      d.Do("save");
      EXPECT_EQ(d.Finish(), 0);
      DriverSession c({"--seed", "12345", "--data", again.Path()});
      c.Do("continue");
      c.Do("run");
      PlayRounds(c, 4);
      resumed = c.Do("state");
      EXPECT_EQ(c.Finish(), 0);
    }
    ASSERT_FALSE(live.is_null());
    EXPECT_EQ(Board(resumed).dump(), Board(live).dump()) << "seed " << seed;
  }
}

// A card's counting skill (here: every second play of the same card raises
// the attack) keeps its count in the save. Each round plays the whole hand;
// the deck of six goes round twice, so the third round's plays are the
// cards' second ones.
TEST(ExactResume, ACardSkillsCountGoesOnAfterTheResume) {
  auto playHand = [](DriverSession& d) {
    for (int i = 0; i < 3; ++i) {
      d.Do("play 0 0");
      d.Do("run");
    }
    d.Do("endturn");
    return d.Do("run");
  };
  auto args = [](const TempDir& data, const char* seed) {
    return std::vector<std::string>{"--config", Fixture("resume-card-count"), "--seed", seed, "--data", data.Path()};
  };
  TempDir data, again;
  Json live, resumed;
  {
    DriverSession d(args(data, "5"));
    d.Do("newrun 1 0");
    d.Do("run");
    playHand(d);
    playHand(d);
    live = playHand(d);
    EXPECT_EQ(d.Finish(), 0);
  }
  ASSERT_EQ(live["role"]["atk"], 12) << "the third round's plays are each card's second";
  {
    DriverSession d(args(again, "5"));
    d.Do("newrun 1 0");
    d.Do("run");
    playHand(d);
    d.Do("save");
    EXPECT_EQ(d.Finish(), 0);
    DriverSession c(args(again, "99"));
    c.Do("continue");
    c.Do("run");
    playHand(c);
    resumed = playHand(c);
    EXPECT_EQ(c.Finish(), 0);
  }
  EXPECT_EQ(resumed["role"]["atk"], 12);
  EXPECT_EQ(Board(resumed).dump(), Board(live).dump());
}

// Continued while a battle is on screen, the kill skill's button shows the
// resumed count, not the one the battle it replaces had reached.
TEST(ExactResume, TheKillSkillButtonShowsTheResumedCount) {
  std::string script = "newrun 1 0\nrun\nsoul 999\nrun\nstrike\nrun\nstate\nsave\n";
  for (int cell : {5, 6, 9, 10, 1, 4, 14})
    script += "tap " + std::to_string(cell) + "\nrun\nplay 0 " + std::to_string(cell) + "\nrun\n";
  script += "state\ncontinue\nrun\nstate\ntext Battle down/killcom/typebtn/num\n";
  DriverResult r = RunDriver(script, {"--seed", "4"});
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto states = r.With("screen");
  ASSERT_EQ(states.size(), 3u);
  const Json &saved = states[0]["role"]["killcount"], &played = states[1]["role"]["killcount"];
  ASSERT_TRUE(saved.is_number());
  ASSERT_NE(played, saved) << "cards were played under the kill skill";
  ASSERT_EQ(states[2]["role"]["killcount"], saved);
  auto shown = r.With("text");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["text"], saved.dump());
}

// Saved while the card's actions still play: the save cannot hold the board
// then, so it holds the last point the battle was whole in this layer (its
// entry, or an idle turn a hint's save took), never the half-played card.
TEST(ExactResume, ASaveWhileActionsPlayContinuesFromTheLastWholePoint) {
  TempDir data;
  Json entry, beforePlay;
  {
    DriverSession d({"--seed", "7", "--data", data.Path()});
    d.Do("newrun 1 0");
    entry = d.Do("run");
    d.Do("tap 5");
    d.Do("run");
    d.Do("tap 10");  // shows a monster there
    beforePlay = d.Do("run");
    Json played = d.Do("play 0 10");
    ASSERT_TRUE(played["playing"]) << "the card's actions play over the next frames";
    d.Do("save");
    EXPECT_EQ(d.Finish(), 0);
  }
  DriverSession c({"--seed", "99", "--data", data.Path()});
  c.Do("continue");
  Json again = Board(c.Do("run"));
  again.erase("profile");  // the hints shown since are kept whatever the point
  Json atEntry = Board(entry), atIdle = Board(beforePlay);
  atEntry.erase("profile");
  atIdle.erase("profile");
  EXPECT_TRUE(again == atEntry || again == atIdle) << again.dump();
  EXPECT_EQ(again["hand"].size(), 3u) << "the card held in the save's moment is not played";
  EXPECT_EQ(c.Finish(), 0);
}

// A save written before the layer was kept (no "Layer"), or one whose layer
// cannot be read, starts the saved layer anew, as continuing always did.
TEST(ExactResume, ASaveWithoutAUsableLayerStartsTheLayerAnew) {
  struct Case {
    const char* name;
    void (*edit)(Json&);
    bool logged;
  };
  const Case cases[] = {
      {"older save", [](Json& p) { p.erase("Layer"); }, false},
      {"pile past the deck", [](Json& p) { p["Layer"]["Board"]["Hand"] = Json::array({999}); }, true},
      {"no generator", [](Json& p) { p["Layer"]["Rng"] = "x"; }, true},
  };
  for (const Case& c : cases) {
    TempDir data;
    {
      DriverSession d({"--seed", "7", "--data", data.Path()});
      d.Do("newrun 1 0");
      d.Do("run");
      PlayRounds(d, 1);
      d.Do("save");
      EXPECT_EQ(d.Finish(), 0);
    }
    Json save = Json::parse(ReadSave(data.Path()));
    c.edit(save["Player"]);
    WriteSave(data.Path(), save.dump());
    DriverResult r = RunDriver("continue\nrun\nstate\nlogs\n", {"--data", data.Path()});
    ASSERT_EQ(r.exitCode, 0) << c.name;
    Json s = r.LastState();
    EXPECT_EQ(s["layer"], 1) << c.name;
    EXPECT_EQ(s["round"], 1) << c.name << ": the layer is entered anew";
    bool saidWhy = r.out.find("the saved layer cannot be resumed") != std::string::npos;
    EXPECT_EQ(saidWhy, c.logged) << c.name;
  }
}

}  // namespace
}  // namespace pelto::test
