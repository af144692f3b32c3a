#pragma once
#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "CommitGroups.h"
#include "RankTopList.h"
#include "net/RankData.h"

namespace pelto::rankd {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class WalFolder;

// The entries, one best per RoleUid, in an SQLite database (WAL). Every
// statement is prepared once and takes bound parameters only. Reports that
// may change an entry go to one writer thread, which commits all those that
// arrived during its previous commit in one transaction; a report returns
// only once its transaction is committed, so an answered report outlives a
// kill of the server. Each player's best score and the served list are kept
// in memory as committed: most reports do not beat a best and are answered
// without the database, and the list is read without it.
class RankStore {
 public:
  enum class Outcome { Stored, Kept };

  // `top`: the length of the served list.
  RankStore(const std::string& path, int top);  // throws StoreError
  ~RankStore();
  RankStore(const RankStore&) = delete;
  RankStore& operator=(const RankStore&) = delete;

  // Stores `r` when its RoleUid is new or its score beats the stored one.
  // `changedTop` tells whether the best `top` entries changed.
  // Throws StoreError when the database refuses the write.
  Outcome Report(const RankData& r, bool& changedTop);
  // The best `top` entries, best score first; equal scores in the order reached.
  std::vector<RankData> Top(int top);

 private:
  struct Pending;
  sqlite3_stmt* Prepare(const char* sql);
  void Exec(const char* sql);
  void Step(sqlite3_stmt* s, const char* what);
  [[noreturn]] void Fail(const std::string& what);
  void LoadBoard();
  void Writes();
  void WriteGroup(const std::vector<Pending*>& group);
  void Remember(const std::vector<Pending*>& group);

  sqlite3* db_ = nullptr;  // the writer's, once it runs
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  long long seq_ = 0;  // the order reached of the latest stored entry

  std::mutex bestMu_;
  std::unordered_map<std::string, int> best_;  // committed best score per RoleUid
  std::mutex topMu_;
  RankTopList top_;

  std::atomic<int> walFrames_{0};  // frames in the log, set by SQLite's hook
  std::unique_ptr<WalFolder> folder_;
  CommitGroups<Pending> groups_;
  std::thread writer_;
};

}  // namespace pelto::rankd
