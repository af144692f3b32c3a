#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "profile/RunRecord.h"
#include "sim/RunReplay.h"

namespace pelto {
class SimRunMgr;
}

namespace pelto::rankd {

// What a run's report claims, and the recording to check it with.
struct ReplayJob {
  std::string uid;
  int role = 0;
  int score = 0;
  int layer = 0;
  RunRecord record;
};

struct ReplayOptions {
  ReplayLimits limits;
  size_t maxUnpacked = 2u << 20;  // bytes of the recording's JSON
  int threads = 1;
  size_t queue = 256;  // reports waiting for a worker; past it, refused for now
};

// Parses POST /ReportRunReplay strictly: an object of exactly RoleUid,
// RoleId, Score, GameLayer and Replay (RunRecord::Pack), whose recording is
// the reporting player's, of the claimed role, on `tables`, and short enough
// to play. On refusal `why` is a one-line reason.
std::optional<ReplayJob> ParseReplayReport(std::string_view body, const std::string& tables, const ReplayOptions& opt,
                                           std::string& why);

// Plays reported runs again on worker threads of their own, off the request
// threads, each run within its limits; `done` hears every outcome (on a worker).
class ReplayPool {
 public:
  using Done = std::function<void(const ReplayJob&, const ReplayResult&)>;
  ReplayPool(const ReplayOptions& opt, Done done);
  ~ReplayPool();
  ReplayPool(const ReplayPool&) = delete;
  ReplayPool& operator=(const ReplayPool&) = delete;

  // Queues the job; false when the queue is full.
  bool Submit(ReplayJob job);
  // The content hash of the tables the replays play on.
  const std::string& Tables() const { return tables_; }

 private:
  void Work(SimRunMgr& sim);

  ReplayOptions opt_;
  Done done_;
  std::string tables_;
  std::vector<std::unique_ptr<SimRunMgr>> sims_;
  std::vector<std::thread> workers_;
  std::mutex mu_;
  std::condition_variable ready_;
  std::deque<ReplayJob> jobs_;
  bool stopping_ = false;
};

}  // namespace pelto::rankd
