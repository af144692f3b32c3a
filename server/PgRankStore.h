#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "BestScores.h"
#include "PgConn.h"
#include "PgPool.h"
#include "RankStore.h"

namespace pelto::rankd {

// The board in a PostgreSQL database that several servers share. A report
// is one upsert that keeps the better score under the row's lock, so
// reports to different servers for one player keep exactly the best; it is
// answered once committed. Each server keeps the served list and reads it
// again when it may have changed: after its own report that enters it
// (which it then announces), when another server announces a change
// (LISTEN/NOTIFY), and at the latest
// `listTtlSeconds` after the last read, should an announcement be lost.
// The verified runs are a table beside the board's, upserted the same way;
// the list is read with its entries' marks, and a new mark is announced like
// a report.
class PgRankStore : public RankStore {
 public:
  explicit PgRankStore(const StoreOptions& opt);  // throws StoreError
  ~PgRankStore() override;
  PgRankStore(const PgRankStore&) = delete;
  PgRankStore& operator=(const PgRankStore&) = delete;

  Outcome Report(const RankData& r) override;
  std::vector<RankData> Top(int top) override;
  void MarkVerified(const std::string& uid, const VerifiedRun& run) override;
  bool Verified(const RankData& r) override;
  uint64_t TopVersion() override;

 private:
  void Announce();
  void Announces();
  void Refresh();
  void Listens(std::unique_ptr<PgConn> conn);
  std::unique_ptr<PgConn> Listen(bool tell);

  StoreOptions opt_;
  std::chrono::steady_clock::duration ttl_;
  std::unique_ptr<PgConn> reader_;  // the list's, under refreshMu_
  std::unique_ptr<PgPool> pool_;    // the reports'
  // Lower bounds of players' bests, from this server's own reports: a report
  // at or below one is kept without asking the database.
  BestScores known_;

  std::atomic<uint64_t> changes_{1};                    // raised whenever the list may have changed
  std::atomic<uint64_t> checked_{0};                    // changes_ as of the last read of the list
  std::atomic<std::chrono::steady_clock::rep> due_{0};  // when the list is read again anyway
  std::mutex refreshMu_;
  bool refreshFailed_ = false;  // under refreshMu_: the failure is told once

  std::mutex topMu_;
  std::vector<RankData> top_;
  std::unordered_map<std::string, VerifiedRun> marks_;  // of top_'s players that have one
  std::atomic<uint64_t> version_{0};
  // The score a new best must beat to enter the list as last read; -1 while it is not full.
  std::atomic<int> entryBar_{-1};

  // The announcer's: a change of the list not yet announced, and the stop.
  std::unique_ptr<PgConn> announcer_;
  std::mutex announceMu_;
  std::condition_variable announceCv_;
  bool pending_ = false;
  bool stopping_ = false;
  bool announceFailed_ = false;  // the failure is told once
  std::thread announces_;

  bool listenFailed_ = false;   // the listener's: its failure is told once
  int stopPipe_[2] = {-1, -1};  // written to stop the listener
  std::thread listener_;
};

}  // namespace pelto::rankd
