#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/RankData.h"

namespace pelto::rankd {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the board is kept and how it is reached.
struct StoreOptions {
  std::string db = "rank.db";  // a file path (SQLite) or a postgresql:// address
  int top = 100;               // the length of the served list
  int connections = 16;        // PostgreSQL: connections of this server to the database
  int listTtlSeconds = 1;      // PostgreSQL: the longest a served list goes unchecked
};

// A run a server played again and found as reported.
struct VerifiedRun {
  int score = 0;
  int layer = 0;
  int role = 0;
  bool operator==(const VerifiedRun&) const = default;
  // Whether `r` is the entry of this run.
  bool Of(const RankData& r) const { return score == r.Score && layer == r.GameLayer && role == r.RoleId; }
};

// The entries, one best per RoleUid, ranked best score first and equal
// scores in the order reached. Every implementation takes bound parameters
// only and is called from many worker threads at once.
class RankStore {
 public:
  enum class Outcome { Stored, Kept };

  virtual ~RankStore() = default;
  // Stores `r` when its RoleUid is new or its score beats the stored one.
  // Throws StoreError when it cannot tell (nothing of `r` then counts).
  virtual Outcome Report(const RankData& r) = 0;
  // The best `top` entries in list order.
  virtual std::vector<RankData> Top(int top) = 0;
  // Keeps `run` as its player's verified run when it is the first or beats
  // the verified score. Throws StoreError when the database refuses it.
  virtual void MarkVerified(const std::string& uid, const VerifiedRun& run) = 0;
  // Whether `r` is its player's verified run, as of the last TopVersion.
  virtual bool Verified(const RankData& r) = 0;
  // Changes whenever Top or the verified mark of an entry does (read it
  // before Top and Verified).
  virtual uint64_t TopVersion() = 0;
};

// The store `opt.db` names: a postgresql:// (or postgres://) address opens
// PostgreSQL, anything else is an SQLite file. Throws StoreError.
std::unique_ptr<RankStore> OpenRankStore(const StoreOptions& opt);

}  // namespace pelto::rankd
