#pragma once
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BestScores.h"
#include "RankStore.h"
#include "RankTopList.h"
#include "ReportJournal.h"
#include "VerifiedStore.h"

namespace pelto::rankd {

// The entries, one best per RoleUid, in an SQLite database (WAL). Every
// statement is prepared once and takes bound parameters only. A report that
// beats its player's best is appended to the journal by its own thread and
// returns only once it is there, so an answered report outlives a kill of
// the server; a second thread takes the journal into the database in large
// transactions, off the reporters' path. Each player's best score and the
// served list are kept in memory as journaled: most reports do not beat a
// best and are answered without any file, and the list is read without the
// database. The verified runs are kept in a table of their own.
class SqliteRankStore : public RankStore {
 public:
  // `top`: the length of the served list.
  SqliteRankStore(const std::string& path, int top);  // throws StoreError
  ~SqliteRankStore() override;
  SqliteRankStore(const SqliteRankStore&) = delete;
  SqliteRankStore& operator=(const SqliteRankStore&) = delete;

  // Throws StoreError when the journal refuses the write.
  Outcome Report(const RankData& r) override;
  std::vector<RankData> Top(int top) override;
  void MarkVerified(const std::string& uid, const VerifiedRun& run) override { verified_->Mark(uid, run); }
  bool Verified(const RankData& r) override { return verified_->Has(r); }
  // Both counts only rise: their sum changes with either.
  uint64_t TopVersion() override { return topVersion_ + verified_->Version(); }

 private:
  sqlite3_stmt* Prepare(const char* sql);
  void Exec(const char* sql);
  void Step(sqlite3_stmt* s, const char* what);
  [[noreturn]] void Fail(const std::string& what);
  void LoadBoard();
  void Apply(std::vector<JournalEntry>& entries);  // throws StoreError
  void Fold();
  void Remember(const RankData& r, long long seq);
  void Applies();

  sqlite3* db_ = nullptr;  // the writer's, once it runs
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::atomic<long long> seq_{0};  // the order reached of the latest stored entry

  BestScores best_;  // as journaled
  std::mutex topMu_;
  RankTopList top_;
  std::atomic<uint64_t> topVersion_{0};  // raised with each change of the list

  std::unique_ptr<VerifiedStore> verified_;  // opened once the board's file is set up
  std::unique_ptr<ReportJournal> journal_;
  std::thread applier_;
};

}  // namespace pelto::rankd
