#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/SimRunMgr.h"

namespace pelto {

// The figures of many runs: wins by role and difficulty, where runs die,
// scores, how often each card and treasure is taken and how those runs end,
// and the speed. Built from the runs alone, in their order, so the same runs
// give the same report apart from the times.
class SimReport {
 public:
  using Json = nlohmann::ordered_json;

  SimReport(const std::vector<SimRunData>& runs, int maxLayer);
  void SetTimes(double seconds, int threads) {
    seconds_ = seconds;
    threads_ = threads;
  }

  Json ToJson() const;
  std::string ToText() const;

 private:
  struct Tally {
    int runs = 0, wins = 0;
    long long score = 0, layers = 0;
  };
  struct Taken {
    int runs = 0, wins = 0;  // runs that took it at least once, and of those the won ones
  };
  static Json TallyJson(const Tally& t);

  int maxLayer_;
  int runs_ = 0, wins_ = 0, stuck_ = 0;
  std::vector<std::uint32_t> stuckSeeds_;
  long long battles_ = 0, frames_ = 0, stepped_ = 0;
  Tally all_;
  std::map<int, std::map<int, Tally>> byRoleLevel_;
  std::map<int, Tally> byLevel_;
  std::vector<int> deaths_;   // lost runs by the layer they died on
  std::vector<int> reached_;  // runs that entered each layer
  std::map<int, Taken> cards_, treasures_;
  double seconds_ = 0;
  int threads_ = 1;
};

}  // namespace pelto
