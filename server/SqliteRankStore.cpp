#include "SqliteRankStore.h"

#include <algorithm>
#include <queue>
#include <tuple>

#include <iostream>

namespace pelto::rankd {
namespace {
// New bests not yet in the database past which reports wait (and after a
// while are refused): the journal lines take about as much memory again.
constexpr size_t kMaxBacklog = 128u << 20;
// Batches are taken at most this often, so each holds many reports and a
// player's many new bests become one row write; a backlog of
// kHurryBacklog bytes is taken at once.
constexpr auto kBatchEvery = std::chrono::milliseconds(100);
constexpr size_t kHurryBacklog = kMaxBacklog / 4;

// Resets a statement when the scope ends, whatever happened.
struct Reset {
  sqlite3_stmt* s;
  ~Reset() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

void BindText(sqlite3_stmt* s, int i, const std::string& text) {
  sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
}  // namespace

SqliteRankStore::SqliteRankStore(const std::string& path, int top) : top_(top) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK)
    Fail("cannot open " + path);
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  // What is answered is already in the journal; the disk syncs come with
  // each fold of the log.
  Exec("PRAGMA synchronous=NORMAL");
  Exec("PRAGMA wal_autocheckpoint=0");  // folded after batches, see Applies
  Exec("PRAGMA journal_size_limit=4194304");
  Exec("PRAGMA cache_size=-8192");
  Exec(
      "CREATE TABLE IF NOT EXISTS rank ("
      " role_uid TEXT PRIMARY KEY NOT NULL,"
      " score INTEGER NOT NULL,"
      " seq INTEGER NOT NULL,"
      " data TEXT NOT NULL) WITHOUT ROWID");
  // The list is kept in memory: an index on the score would only cost a
  // second page written with every new best.
  Exec("DROP INDEX IF EXISTS rank_order");
  upsert_ = Prepare(
      "INSERT INTO rank(role_uid, score, seq, data) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(role_uid) DO UPDATE SET score = excluded.score, seq = excluded.seq, data = excluded.data "
      "WHERE excluded.score > rank.score");
  begin_ = Prepare("BEGIN IMMEDIATE");
  commit_ = Prepare("COMMIT");
  rollback_ = Prepare("ROLLBACK");
  verified_ = std::make_unique<VerifiedStore>(path);
  journal_ = std::make_unique<ReportJournal>(path, kMaxBacklog);
  // What a kill left in the journal goes into the database first.
  if (!journal_->Found().empty()) {
    Apply(journal_->Found());
    Fold();
  }
  journal_->Forget();
  LoadBoard();
  applier_ = std::thread([this] { Applies(); });
}

SqliteRankStore::~SqliteRankStore() {
  if (journal_) journal_->Stop();
  if (applier_.joinable()) applier_.join();
  for (auto* s : {upsert_, begin_, commit_, rollback_}) sqlite3_finalize(s);
  sqlite3_close(db_);
}

void SqliteRankStore::Fail(const std::string& what) {
  std::string msg = what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
  throw StoreError(msg);
}

sqlite3_stmt* SqliteRankStore::Prepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) Fail(sql);
  return s;
}

void SqliteRankStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

void SqliteRankStore::Step(sqlite3_stmt* s, const char* what) {
  Reset r{s};
  if (sqlite3_step(s) != SQLITE_DONE) Fail(what);
}

// Every player's best score, and the list: the best `top` found in one scan
// (a heap of them, worst on top), then read whole in list order.
void SqliteRankStore::LoadBoard() {
  using Key = std::tuple<int, long long, std::string>;  // score, seq, uid
  auto worse = [](const Key& a, const Key& b) {
    return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
  };
  std::priority_queue<Key, std::vector<Key>, decltype(worse)> best(worse);
  sqlite3_stmt* scan = Prepare("SELECT role_uid, score, seq FROM rank");
  long long maxSeq = 0;
  int rc;
  while ((rc = sqlite3_step(scan)) == SQLITE_ROW) {
    std::string uid(reinterpret_cast<const char*>(sqlite3_column_text(scan, 0)), sqlite3_column_bytes(scan, 0));
    int score = sqlite3_column_int(scan, 1);
    long long seq = sqlite3_column_int64(scan, 2);
    maxSeq = std::max(maxSeq, seq);
    best_.Set(uid, score);
    best.emplace(score, seq, std::move(uid));
    if (best.size() > top_.Capacity()) best.pop();
  }
  sqlite3_finalize(scan);
  if (rc != SQLITE_DONE) Fail("cannot read the board");
  seq_ = maxSeq;
  std::vector<Key> order;
  for (; !best.empty(); best.pop()) order.push_back(best.top());
  sqlite3_stmt* row = Prepare("SELECT data FROM rank WHERE role_uid = ?1");
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Reset r{row};
    BindText(row, 1, std::get<2>(*it));
    if (sqlite3_step(row) != SQLITE_ROW) continue;
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    auto j = nlohmann::ordered_json::parse(p, p + sqlite3_column_bytes(row, 0), nullptr, false);
    try {
      top_.Offer(j.get<RankData>(), std::get<1>(*it));
    } catch (const nlohmann::json::exception&) {
      // Only we write this column; a row spoilt by hand is skipped, not served.
    }
  }
  sqlite3_finalize(row);
}

RankStore::Outcome SqliteRankStore::Report(const RankData& data) {
  if (!best_.Beaten(data.RoleUid, data.Score)) return Outcome::Kept;
  long long seq = ++seq_;
  journal_->Append({data.RoleUid, data.Score, seq, nlohmann::ordered_json(data).dump()});
  Remember(data, seq);
  return Outcome::Stored;
}

// A journaled entry becomes its player's known best and enters the list,
// unless a better one of the same player got there first (reported at the
// same time).
void SqliteRankStore::Remember(const RankData& r, long long seq) {
  best_.Raise(r.RoleUid, r.Score, [&] {
    std::lock_guard lock(topMu_);
    if (top_.Offer(r, seq)) ++topVersion_;
  });
}

// Every player's best among `entries` in one transaction, in key order.
void SqliteRankStore::Apply(std::vector<JournalEntry>& entries) {
  std::vector<const JournalEntry*> order;
  for (auto& e : entries) order.push_back(&e);
  std::sort(order.begin(), order.end(),
            [](auto* a, auto* b) { return a->uid != b->uid ? a->uid < b->uid : a->score > b->score; });
  try {
    Step(begin_, "cannot begin a write");
    for (size_t i = 0; i < order.size(); ++i) {
      const JournalEntry& e = *order[i];
      if (i > 0 && order[i - 1]->uid == e.uid) continue;
      Reset r{upsert_};
      BindText(upsert_, 1, e.uid);
      sqlite3_bind_int(upsert_, 2, e.score);
      sqlite3_bind_int64(upsert_, 3, e.seq);
      BindText(upsert_, 4, e.text);
      if (sqlite3_step(upsert_) != SQLITE_DONE) Fail("cannot store a report");
    }
    Step(commit_, "cannot commit reports");
  } catch (const StoreError&) {
    if (!sqlite3_get_autocommit(db_)) {
      Reset r{rollback_};
      sqlite3_step(rollback_);
    }
    throw;
  }
}

// A fold that fails (a full disk) leaves the log as it was; a later one tries again.
void SqliteRankStore::Fold() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr); }

void SqliteRankStore::Applies() {
  for (;;) {
    auto batch = journal_->Take();
    if (batch.empty()) return;
    // While the database refuses (a full disk), the batch stays in its file
    // and is tried again each second and once more when stopping; what is
    // still refused then is taken at the next start.
    for (bool told = false, stopping = false;;) {
      try {
        Apply(batch);
        break;
      } catch (const StoreError& e) {
        if (!told) std::cerr << "pelto-rankd: " << e.what() << "; the report files keep the reports" << std::endl;
        told = true;
      }
      if (stopping) return;
      stopping = journal_->Pause(std::chrono::seconds(1));
    }
    journal_->Committed();
    Fold();
    if (journal_->Backlog() < kHurryBacklog && journal_->Pause(kBatchEvery)) return;
  }
}

std::vector<RankData> SqliteRankStore::Top(int top) {
  std::lock_guard lock(topMu_);
  return top_.Entries(static_cast<size_t>(std::max(0, top)));
}

}  // namespace pelto::rankd
