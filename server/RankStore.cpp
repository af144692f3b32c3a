/*
 * Keeps each player's best report in an SQLite table, ranked by score and, for ties, by the order
 * stored. Calling threads put reports in a queue and sleep; one writer thread takes the whole
 * queue as a batch, writes it in one transaction and wakes each caller with its own outcome. best_
 * mirrors the stored scores, so a report that cannot win is answered without touching the
 * database. queueMu_ guards the queue, bestMu_ the mirror and mu_ the connection with its
 * statements; mu_ is taken before bestMu_, and queueMu_ is held with neither.
 */
#include "RankStore.h"

#include <algorithm>
#include <climits>

namespace pelto::rankd {
namespace {
constexpr int kCheckpointFrames = 1000;  // 4 MiB of 4 KiB pages

// Resets a statement when the scope ends, whatever happened.
struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};
}  // namespace

RankStore::RankStore(const std::string& path, int top) : top_(top) {
  // With NOMUTEX SQLite does not serialise calls on the connection itself, so whatever uses db_
  // while the writer runs must hold mu_.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK)
    Fail("cannot open " + path);
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec("PRAGMA wal_autocheckpoint=0");
  Exec("PRAGMA cache_size=-65536");  // up to 64 MiB of pages: a board of 100,000 players stays in memory
  Exec(
      "CREATE TABLE IF NOT EXISTS rank ("
      " role_uid TEXT PRIMARY KEY NOT NULL,"
      " score INTEGER NOT NULL,"
      " seq INTEGER NOT NULL,"
      " data TEXT NOT NULL) WITHOUT ROWID");
  Exec("CREATE INDEX IF NOT EXISTS rank_order ON rank(score DESC, seq ASC)");
  upsert_ = Prepare(
      "INSERT INTO rank(role_uid, score, seq, data) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(role_uid) DO UPDATE SET score = excluded.score, seq = excluded.seq, data = excluded.data "
      "WHERE excluded.score > rank.score");
  topStmt_ = Prepare("SELECT data FROM rank ORDER BY score DESC, seq ASC LIMIT ?1");
  nth_ = Prepare("SELECT score FROM rank ORDER BY score DESC, seq ASC LIMIT 1 OFFSET ?1");
  // Numbering goes on after the highest stored seq, so ties reached after a restart still rank
  // behind earlier ones; an empty table gives 0.
  sqlite3_stmt* maxSeq = Prepare("SELECT COALESCE(MAX(seq), 0) FROM rank");
  if (sqlite3_step(maxSeq) == SQLITE_ROW) seq_ = sqlite3_column_int64(maxSeq, 0);
  sqlite3_finalize(maxSeq);
  sqlite3_stmt* scores = Prepare("SELECT role_uid, score FROM rank");
  while (sqlite3_step(scores) == SQLITE_ROW)
    best_[reinterpret_cast<const char*>(sqlite3_column_text(scores, 0))] = sqlite3_column_int(scores, 1);
  sqlite3_finalize(scores);
  sqlite3_wal_hook(db_, [](void* self, sqlite3*, const char*, int frames) {
    static_cast<RankStore*>(self)->walFrames_ = frames;
    return SQLITE_OK;
  }, this);
  writer_ = std::thread([this] { Writes(); });
}

// Writes returns only once the queue is empty, so reports already queued are still written before
// the join. The statements go before sqlite3_close, which refuses while one is left.
RankStore::~RankStore() {
  {
    std::lock_guard lock(queueMu_);
    stop_ = true;
  }
  queueCv_.notify_all();
  if (writer_.joinable()) writer_.join();
  for (auto* s : {upsert_, topStmt_, nth_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

void RankStore::Fail(const std::string& what) {
  std::string msg = what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
  throw StoreError(msg);
}

sqlite3_stmt* RankStore::Prepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) Fail(sql);
  return s;
}

void RankStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

// The score at place `top`: for 100 the offset is 99. With fewer entries there is no such row, and
// LLONG_MIN lets every score pass.
long long RankStore::Threshold(int top) {
  Reset r{nth_};
  sqlite3_bind_int(nth_, 1, top - 1);
  return sqlite3_step(nth_) == SQLITE_ROW ? sqlite3_column_int64(nth_, 0) : LLONG_MIN;
}

struct RankStore::Pending {
  const RankData* data = nullptr;
  std::string text;
  Outcome outcome = Outcome::Kept;
  bool changedTop = false;
  bool done = false;
  std::string error;
  std::condition_variable cv;  // wakes only this reporter
};

RankStore::Outcome RankStore::Report(const RankData& data, bool& changedTop) {
  changedTop = false;
  {
    std::lock_guard known(bestMu_);
    auto it = best_.find(data.RoleUid);
    // best_ is raised only after a commit, so it may lag behind the table but not run ahead: a
    // report let through on an old value is still settled by the upsert's WHERE.
    if (it != best_.end() && data.Score <= it->second) return Outcome::Kept;
  }
  // Lives on this stack while the writer holds a pointer to it, so the wait below must last until
  // the writer is through.
  Pending p;
  p.data = &data;
  p.text = nlohmann::ordered_json(data).dump();
  std::unique_lock lock(queueMu_);
  queue_.push_back(&p);
  queueCv_.notify_one();
  p.cv.wait(lock, [&] { return p.done; });
  if (!p.error.empty()) throw StoreError(p.error);
  changedTop = p.changedTop;
  return p.outcome;
}

void RankStore::Writes() {
  std::unique_lock lock(queueMu_);
  for (;;) {
    queueCv_.wait(lock, [this] { return !queue_.empty() || stop_; });
    if (queue_.empty()) return;
    std::vector<Pending*> batch;
    batch.swap(queue_);
    lock.unlock();
    WriteBatch(batch);
    lock.lock();
    for (auto* p : batch) {
      // Set and notified under queueMu_: the reporter cannot return and destroy its Pending before
      // the lock is released.
      p->done = true;
      p->cv.notify_one();
    }
    if (walFrames_ > kCheckpointFrames) {
      // Between batches no write is under way, so the whole log is copied
      // back and the next write starts it from its beginning: it stays small.
      lock.unlock();
      Checkpoint();
      lock.lock();
    }
  }
}

void RankStore::Checkpoint() {
  std::lock_guard lock(mu_);
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK)
    walFrames_ = 0;
}

void RankStore::WriteBatch(std::vector<Pending*>& batch) {
  std::lock_guard lock(mu_);
  long long seq = seq_;
  try {
    Exec("BEGIN IMMEDIATE");
    for (auto* p : batch) {
      Reset r{upsert_};
      const RankData& d = *p->data;
      sqlite3_bind_text(upsert_, 1, d.RoleUid.data(), static_cast<int>(d.RoleUid.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, d.Score);
      // The number is used up only when the row changes. From seq_ 10, scores 50 then 70 of one
      // new player take 11 and 12; as 70 then 50, the second changes nothing and 11 stays the
      // last.
      sqlite3_bind_int64(upsert_, 3, seq + 1);
      sqlite3_bind_text(upsert_, 4, p->text.data(), static_cast<int>(p->text.size()), SQLITE_STATIC);
      if (sqlite3_step(upsert_) != SQLITE_DONE) Fail("cannot store a report");
      if (sqlite3_changes(db_) == 0) continue;  // beaten meanwhile by another report
      ++seq;
      p->outcome = Outcome::Stored;
    }
    Exec("COMMIT");
  } catch (const StoreError& e) {
    // seq_ has not moved, so the rolled-back numbers are used again. Report looks at the error
    // before the outcome, so a Stored set earlier in the batch does not count.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    for (auto* p : batch) p->error = e.what();
    return;
  }
  seq_ = seq;
  // A new or better entry alters the list exactly when it now ranks inside it.
  long long threshold = Threshold(top_);
  std::lock_guard known(bestMu_);
  for (auto* p : batch) {
    if (p->outcome != Outcome::Stored) continue;
    int& best = best_[p->data->RoleUid];
    best = std::max(best, p->data->Score);
    p->changedTop = p->data->Score >= threshold;
  }
}

std::vector<RankData> RankStore::Top(int top) {
  std::lock_guard lock(mu_);
  Reset r{topStmt_};
  sqlite3_bind_int(topStmt_, 1, top);
  std::vector<RankData> out;
  int rc;
  while ((rc = sqlite3_step(topStmt_)) == SQLITE_ROW) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(topStmt_, 0));
    auto j = nlohmann::ordered_json::parse(p, p + sqlite3_column_bytes(topStmt_, 0), nullptr, false);
    try {
      out.push_back(j.get<RankData>());
    } catch (const nlohmann::json::exception&) {
      // Only we write this column; a row spoilt by hand is skipped, not served.
    }
  }
  // An error midway must not pass for a short list.
  if (rc != SQLITE_DONE) Fail("cannot read the list");
  return out;
}

}  // namespace pelto::rankd
