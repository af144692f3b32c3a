#pragma once
// A driver session on the ads fixture: the tips fixture's one-monster layers
// with a purse of 4 money on layer 1 and a birth bonus of 20 maximum hit
// points, and short words for the ad notices ("No video yet", "Closed early").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "DriverSession.h"

namespace pelto::test {

using Json = nlohmann::ordered_json;

class AdsPlay {
 public:
  static constexpr int kPurse = 20;
  static constexpr int kLoaded = 60;  // frames after start-up by which the first ad is loaded

  explicit AdsPlay(std::vector<std::string> extra = {}, int seed = 5) : session(Args(seed, std::move(extra))) {}

  static std::vector<std::string> Args(int seed, std::vector<std::string> extra) {
    std::vector<std::string> a = {"--config", Fixture("ads-basic"), "--seed", std::to_string(seed)};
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
  // A run with its first ad loaded, at the role's first turn.
  Json Start() {
    Then("newrun 1 0");
    return Do("frames " + std::to_string(kLoaded));
  }
  Json Settle() { return Do("frames 20"); }

  int ElementCell(int id) const {
    for (auto& e : last["elements"])
      if (e["id"] == id) return e["cell"];
    return -1;
  }
  // Opens the purse's cell and taps it: the money tip.
  Json OpenPurse() {
    const int cell = ElementCell(kPurse);
    for (auto& c : last["closed"])
      if (c == cell) Then("tap " + std::to_string(cell));
    Then("tap " + std::to_string(cell));
    return Settle();
  }
  static bool Shown(const Json& s, const std::string& view) {
    return std::find(s["screen"].begin(), s["screen"].end(), view) != s["screen"].end();
  }

  // A printed member of the command's lines (`tips`, `logs`, `texts`, `analytics`).
  Json Printed(const std::string& command, const std::string& key) {
    Do(command);
    for (auto& p : session.printed)
      if (p.contains(key)) return p[key];
    return nullptr;
  }
  bool TipSays(const std::string& word) {
    Json tips = Printed("tips", "tips");
    return std::find(tips.begin(), tips.end(), word) != tips.end();
  }
  // The texts of the log lines since the last call.
  std::vector<std::string> Logs() {
    std::vector<std::string> texts;
    for (auto& l : Printed("logs", "logs")) texts.push_back(l["text"]);
    return texts;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  DriverSession session;
  Json last;
};

}  // namespace pelto::test
