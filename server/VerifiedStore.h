#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "RankStore.h"

namespace pelto::rankd {

// The SQLite board's verified runs: per player the best one, in a table of
// its own beside the board's (older builds ignore it) and in memory.
class VerifiedStore {
 public:
  explicit VerifiedStore(const std::string& path);  // throws StoreError
  ~VerifiedStore();
  VerifiedStore(const VerifiedStore&) = delete;
  VerifiedStore& operator=(const VerifiedStore&) = delete;

  // Keeps the run when it is the player's first or beats the verified score.
  // Throws StoreError when the database refuses it.
  void Mark(const std::string& uid, const VerifiedRun& run);
  bool Has(const RankData& r) const;
  // Changes with every kept mark.
  uint64_t Version() const { return version_; }

 private:
  [[noreturn]] void Fail(const std::string& what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  mutable std::mutex mu_;
  std::unordered_map<std::string, VerifiedRun> runs_;
  std::atomic<uint64_t> version_{0};
};

}  // namespace pelto::rankd
