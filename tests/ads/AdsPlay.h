#pragma once
// A driver session on the ads fixture: the tips fixture's one-monster layers
// with a purse of 4 money on layer 1 and a birth bonus of 20 maximum hit
// points, and short words for the ad notices ("No video yet", "Closed early").
#include "../tips/TipsPlay.h"

namespace pelto::test {

class AdsPlay : public TipsPlay {
 public:
  static constexpr int kLoaded = 60;  // frames after start-up by which the first ad is loaded

  explicit AdsPlay(std::vector<std::string> extra = {}) : TipsPlay(5, std::move(extra), "ads-basic") {}

  // A run with its first ad loaded, at the role's first turn.
  Json Start() {
    TipsPlay::Start();
    return Do("frames " + std::to_string(kLoaded));
  }
  // The purse's cell opened and tapped: the money tip, settled.
  Json OpenPurse() {
    const int cell = ElementCell(kPurse);
    Open(cell);
    Then("tap " + std::to_string(cell));
    return Settle();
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
};

}  // namespace pelto::test
