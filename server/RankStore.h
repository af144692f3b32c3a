#pragma once
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "net/RankData.h"

namespace pelto::rankd {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entries, one best per RoleUid, in an SQLite database (WAL). Every
// statement is prepared once and takes bound parameters only. Safe to call
// from several threads: one connection behind one lock. Reports that may
// change an entry are written by one writer thread, all those waiting in one
// transaction; the same thread folds the WAL back into the database between
// batches (SQLite's own checkpoints are off: they would run inside a commit).
class RankStore {
 public:
  enum class Outcome { Stored, Kept };

  // `top`: the length of the served list.
  RankStore(const std::string& path, int top);  // throws StoreError
  ~RankStore();
  RankStore(const RankStore&) = delete;
  RankStore& operator=(const RankStore&) = delete;

  // Stores `r` when its RoleUid is new or its score beats the stored one.
  // `changedTop` tells whether the best `top` entries may have changed.
  // Throws StoreError when the database refuses the write.
  Outcome Report(const RankData& r, bool& changedTop);
  // The best `top` entries, best score first; equal scores in the order reached.
  std::vector<RankData> Top(int top);

 private:
  sqlite3_stmt* Prepare(const char* sql);
  void Exec(const char* sql);
  [[noreturn]] void Fail(const std::string& what);
  // Score of the `top`-th entry, or LLONG_MIN when there are fewer.
  long long Threshold(int top);
  void Checkpoint();
  struct Pending;
  void Writes();
  void WriteBatch(std::vector<Pending*>& batch);

  std::mutex mu_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* topStmt_ = nullptr;
  sqlite3_stmt* nth_ = nullptr;
  long long seq_ = 0;
  // Best score per RoleUid, as stored: most reports do not beat it and are
  // answered without a write transaction.
  std::mutex bestMu_;
  std::unordered_map<std::string, int> best_;

  int top_ = 100;
  std::atomic<int> walFrames_{0};  // frames in the WAL, set by SQLite's hook
  std::mutex queueMu_;
  std::condition_variable queueCv_;  // the writer waits for work
  std::vector<Pending*> queue_;
  std::thread writer_;
  bool stop_ = false;  // under queueMu_
};

}  // namespace pelto::rankd
