/*
 * Keeps each player's best verified run in an SQLite table and mirrors it in a map. The
 * constructor creates the table if needed, loads its rows into the map and prepares the one write
 * statement. Mark then writes to the table before the map, while Has answers from the map alone.
 * One mutex guards the map and the shared statement.
 */
#include "VerifiedStore.h"

namespace pelto::rankd {

VerifiedStore::VerifiedStore(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    Fail("cannot open " + path);
  // The board writes to the same file through its own connection, so a write here may have to wait
  // up to 5 s for its lock.
  sqlite3_busy_timeout(db_, 5000);
  const char* create =
      "CREATE TABLE IF NOT EXISTS verified (uid TEXT PRIMARY KEY, score INTEGER NOT NULL, layer INTEGER NOT NULL,"
      " role INTEGER NOT NULL)";
  if (sqlite3_exec(db_, create, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot create the verified table");
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT uid, score, layer, role FROM verified", -1, &read, nullptr) != SQLITE_OK)
    Fail("cannot read the verified table");
  while (sqlite3_step(read) == SQLITE_ROW) {
    std::string uid(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(read, 0)));
    runs_[uid] = {sqlite3_column_int(read, 1), sqlite3_column_int(read, 2), sqlite3_column_int(read, 3)};
  }
  sqlite3_finalize(read);
  const char* upsert =
      "INSERT INTO verified (uid, score, layer, role) VALUES (?1, ?2, ?3, ?4) ON CONFLICT(uid) DO UPDATE SET"
      " score = excluded.score, layer = excluded.layer, role = excluded.role WHERE excluded.score > verified.score";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK) Fail("cannot prepare the verified write");
}

VerifiedStore::~VerifiedStore() {
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

// Called only from the constructor, whose throw means the destructor won't run, so the handles are
// released here. The message is built first because it needs the open connection.
void VerifiedStore::Fail(const std::string& what) {
  std::string why = what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database");
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  db_ = nullptr;
  upsert_ = nullptr;
  throw StoreError(why);
}

void VerifiedStore::Mark(const std::string& uid, const VerifiedRun& run) {
  std::lock_guard lock(mu_);
  auto it = runs_.find(uid);
  // With 500 held, a run of 500 or 400 ends here without a write or a new version; 501 goes on.
  if (it != runs_.end() && it->second.score >= run.score) return;
  sqlite3_bind_text(upsert_, 1, uid.data(), static_cast<int>(uid.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, run.score);
  sqlite3_bind_int(upsert_, 3, run.layer);
  sqlite3_bind_int(upsert_, 4, run.role);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) throw StoreError(std::string("cannot keep a verified run: ") + sqlite3_errmsg(db_));
  // Reached only once the row is stored, so a refused write leaves the map and version as they
  // were.
  runs_[uid] = run;
  ++version_;
}

bool VerifiedStore::Has(const RankData& r) const {
  std::lock_guard lock(mu_);
  auto it = runs_.find(r.RoleUid);
  return it != runs_.end() && it->second.Of(r);
}

}  // namespace pelto::rankd
