#pragma once
// A driver session on the tips fixture: one monster (20 hit points, attack
// skill "Bite", skills "Harden" and "Howl") and, on layer 1, a purse (12
// money), a spring (heals 6, greyed once used) and an altar (5 soul, used
// from its tip). Words are short ("Closed", "Soul $0/$1", ...).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"

namespace pelto::test {

using Json = nlohmann::ordered_json;

class TipsPlay {
 public:
  static constexpr int kStrike = 106;  // phys 5 on a revealed monster
  static constexpr int kPurse = 20, kSpring = 10, kAltar = 23;

  explicit TipsPlay(int seed = 5, std::vector<std::string> extra = {}, const std::string& fixture = "tips-basic")
      : session(Args(fixture, seed, std::move(extra))) {}

  static std::vector<std::string> Args(const std::string& fixture, int seed, std::vector<std::string> extra) {
    std::vector<std::string> a = {"--config", Fixture(fixture), "--seed", std::to_string(seed)};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }

  Json Do(const std::string& command) {
    Json s = session.Do(command);
    if (!s.is_null()) last = s;
    return s;
  }
  Json Then(const std::string& command) {
    if (Do(command).is_null()) return nullptr;
    return Do("run");
  }
  // The frames a popup needs to scale in and a notice to play out.
  Json Settle() { return Do("frames 20"); }
  Json Start(int level = 0) { return Then("newrun 1 " + std::to_string(level)); }

  int ElementCell(int id) const {
    for (auto& e : last["elements"])
      if (e["id"] == id) return e["cell"];
    return -1;
  }
  bool Closed(int cell) const {
    for (auto& c : last["closed"])
      if (c == cell) return true;
    return false;
  }
  // Taps a closed cell open (its neighbours open with it).
  Json Open(int cell) {
    if (Closed(cell)) Then("tap " + std::to_string(cell));
    return last;
  }
  static bool Shown(const Json& s, const std::string& view) {
    for (auto& v : s["screen"])
      if (v == view) return true;
    return false;
  }
  int HandIndex(int cardId) const {
    auto hand = last["hand"].get<std::vector<int>>();
    auto it = std::find(hand.begin(), hand.end(), cardId);
    return it == hand.end() ? -1 : static_cast<int>(it - hand.begin());
  }

  // A printed member of the last command (`texts`, `tips`, `guides`).
  Json Printed(const std::string& command, const std::string& key) {
    Do(command);
    for (auto& p : session.printed)
      if (p.contains(key)) return p[key];
    return nullptr;
  }
  Json Texts(const std::string& view) { return Printed("texts " + view, "texts"); }
  Json Tips() { return Printed("tips", "tips"); }
  Json Guides() { return Printed("guides", "guides"); }
  bool TipSays(const std::string& word) {
    Json tips = Tips();
    return std::find(tips.begin(), tips.end(), word) != tips.end();
  }

  DriverSession session;
  Json last;
};

}  // namespace pelto::test
