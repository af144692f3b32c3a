#pragma once
#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pelto::rankd {

// The runs the server has played again and found as reported: per player
// the best such run (score, layer, role), in a table of its own beside the
// board's (older builds ignore it) and in memory. An entry of the board is
// verified when its score, layer and role are its player's verified ones.
class VerifiedStore {
 public:
  struct Run {
    int score = 0;
    int layer = 0;
    int role = 0;
    bool operator==(const Run&) const = default;
  };

  explicit VerifiedStore(const std::string& path);  // throws StoreError
  // Where the marks of a board at `db` are kept: the SQLite board's own
  // file; for a PostgreSQL board only this process's memory (logged), so
  // they do not outlive it and each server marks the runs it played itself.
  static std::string PathFor(const std::string& db);
  ~VerifiedStore();
  VerifiedStore(const VerifiedStore&) = delete;
  VerifiedStore& operator=(const VerifiedStore&) = delete;

  // Keeps the run when it is the player's first or beats the verified score.
  // Throws StoreError when the database refuses it.
  void Mark(const std::string& uid, const Run& run);
  bool Has(const std::string& uid, const Run& run) const;
  // Changes with every kept mark.
  uint64_t Version() const { return version_; }

 private:
  [[noreturn]] void Fail(const std::string& what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  mutable std::mutex mu_;
  std::unordered_map<std::string, Run> runs_;
  std::atomic<uint64_t> version_{0};
};

}  // namespace pelto::rankd
