#include "PgRankStore.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "DbAddress.h"
#include "PgSchema.h"

namespace pelto::rankd {
namespace {
constexpr auto kBorrowWait = std::chrono::seconds(5);
constexpr auto kReconnectEvery = std::chrono::seconds(1);

// The better score wins under the row's lock, whichever server holds it.
// A kept report returns no row.
constexpr const char* kReport =
    "INSERT INTO rank (role_uid, score, seq, data) VALUES ($1, $2, nextval('rank_seq'), $3)"
    " ON CONFLICT (role_uid) DO UPDATE SET score = excluded.score, seq = excluded.seq, data = excluded.data"
    " WHERE excluded.score > rank.score RETURNING score";
// The same for the verified runs: the better score wins under the row's lock.
constexpr const char* kVerify =
    "INSERT INTO rank_verified (role_uid, score, layer, role) VALUES ($1, $2, $3, $4)"
    " ON CONFLICT (role_uid) DO UPDATE SET score = excluded.score, layer = excluded.layer, role = excluded.role"
    " WHERE excluded.score > rank_verified.score RETURNING score";
// Its own transaction, after the report's commit: PostgreSQL holds one lock
// for every notifying commit until that commit is on disk, so a report that
// announced itself would wait for every other one's disk write. This one
// need not wait for the disk (a lost announcement is made up by the expiry).
constexpr const char* kAnnounce = "BEGIN; SET LOCAL synchronous_commit = off; NOTIFY pelto_rank_top; COMMIT";
constexpr const char* kListen = "LISTEN pelto_rank_top";
constexpr const char* kTop =
    "SELECT r.data, v.score, v.layer, v.role FROM rank r LEFT JOIN rank_verified v ON v.role_uid = r.role_uid"
    " ORDER BY r.score DESC, r.seq LIMIT $1";

int Int(const PgResult& res, int row, int col) { return std::atoi(PQgetvalue(res.get(), row, col)); }

std::chrono::steady_clock::rep Now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }
}  // namespace

PgRankStore::PgRankStore(const StoreOptions& opt) : opt_(opt), ttl_(std::chrono::seconds(opt.listTtlSeconds)) {
  reader_ = std::make_unique<PgConn>(opt.db, "pelto-rankd");
  PgSchema::Migrate(*reader_);
  reader_->Prepare("top", kTop);
  pool_ = std::make_unique<PgPool>(opt.db, opt.connections, [](PgConn& c) {
    c.Prepare("report", kReport);
    c.Prepare("verify", kVerify);
  });
  if (pipe2(stopPipe_, O_CLOEXEC) != 0) throw StoreError("cannot make a pipe");
  // Listening before the first read: no change after it goes unannounced.
  auto conn = Listen(false);
  if (!conn) throw StoreError(RedactAddress(opt.db) + ": cannot listen for changes");
  {
    std::lock_guard lock(refreshMu_);
    Refresh();
  }
  if (refreshFailed_) throw StoreError(RedactAddress(opt.db) + ": cannot read the list");
  announcer_ = std::make_unique<PgConn>(opt.db, "pelto-rankd-announce");
  listener_ = std::thread([this, c = std::move(conn)]() mutable { Listens(std::move(c)); });
  announces_ = std::thread([this] { Announces(); });
}

PgRankStore::~PgRankStore() {
  if (announces_.joinable()) {
    {
      std::lock_guard lock(announceMu_);
      stopping_ = true;
    }
    announceCv_.notify_one();
    announces_.join();
  }
  if (listener_.joinable()) {
    (void)!write(stopPipe_[1], "x", 1);
    listener_.join();
  }
  for (int fd : stopPipe_)
    if (fd >= 0) close(fd);
}

RankStore::Outcome PgRankStore::Report(const RankData& r) {
  if (!known_.Beaten(r.RoleUid, r.Score)) return Outcome::Kept;
  auto conn = pool_->Borrow(kBorrowWait);
  auto res = conn->Run("report", {r.RoleUid, std::to_string(r.Score), nlohmann::ordered_json(r).dump()});
  if (PQntuples(res.get()) == 0) return Outcome::Kept;
  known_.Raise(r.RoleUid, r.Score, [] {});
  // Into the list as this server last read it: the others are told.
  if (r.Score > entryBar_) {
    ++changes_;
    Announce();
  }
  return Outcome::Stored;
}

void PgRankStore::MarkVerified(const std::string& uid, const VerifiedRun& run) {
  auto conn = pool_->Borrow(kBorrowWait);
  auto res = conn->Run("verify", {uid, std::to_string(run.score), std::to_string(run.layer), std::to_string(run.role)});
  if (PQntuples(res.get()) == 0) return;
  ++changes_;
  Announce();
}

bool PgRankStore::Verified(const RankData& r) {
  std::lock_guard lock(topMu_);
  auto it = marks_.find(r.RoleUid);
  return it != marks_.end() && it->second.Of(r);
}

void PgRankStore::Announce() {
  {
    std::lock_guard lock(announceMu_);
    pending_ = true;
  }
  announceCv_.notify_one();
}

// A thread of its own announces, once for all the changes made while it
// sent the announcement before: no reporter waits for it.
void PgRankStore::Announces() {
  std::unique_lock lock(announceMu_);
  for (;;) {
    announceCv_.wait(lock, [this] { return pending_ || stopping_; });
    if (stopping_) return;
    pending_ = false;
    lock.unlock();
    try {
      if (!announcer_->Ready()) throw StoreError("lost the database and cannot reconnect");
      announcer_->Exec(kAnnounce);
      announceFailed_ = false;
    } catch (const StoreError& e) {
      announcer_->RollBackIfOpen();
      // The reports stand; the other servers see them at their list's expiry.
      if (!announceFailed_) std::cerr << "pelto-rankd: cannot announce a change of the list: " << e.what() << std::endl;
      announceFailed_ = true;
    }
    lock.lock();
  }
}

uint64_t PgRankStore::TopVersion() {
  if (checked_ != changes_) {
    // The list may have changed: read it before answering, so a report
    // answered before this request is in it.
    std::lock_guard lock(refreshMu_);
    if (checked_ != changes_) Refresh();
  } else if (Now() >= due_) {
    // Only its time is up: one reader checks while the others serve it.
    std::unique_lock lock(refreshMu_, std::try_to_lock);
    if (lock && Now() >= due_) Refresh();
  }
  return version_;
}

// Under refreshMu_. A failed read keeps the list served so far and is tried
// again at the next change or expiry.
void PgRankStore::Refresh() {
  checked_ = changes_.load();
  due_ = Now() + ttl_.count();
  std::vector<RankData> list;
  std::unordered_map<std::string, VerifiedRun> marks;
  try {
    if (!reader_->Ready()) throw StoreError(RedactAddress(opt_.db) + ": lost the database and cannot reconnect");
    auto res = reader_->Run("top", {std::to_string(opt_.top)});
    for (int i = 0; i < PQntuples(res.get()); ++i) {
      auto j = nlohmann::ordered_json::parse(PQgetvalue(res.get(), i, 0), nullptr, false);
      try {
        list.push_back(j.get<RankData>());
        if (!PQgetisnull(res.get(), i, 1))
          marks[list.back().RoleUid] = {Int(res, i, 1), Int(res, i, 2), Int(res, i, 3)};
      } catch (const nlohmann::json::exception&) {
        // Only we write this column; a row spoilt by hand is skipped, not served.
      }
    }
  } catch (const StoreError& e) {
    if (!refreshFailed_) std::cerr << "pelto-rankd: " << e.what() << "; serving the list read before" << std::endl;
    refreshFailed_ = true;
    return;
  }
  refreshFailed_ = false;
  entryBar_ = static_cast<int>(list.size()) >= opt_.top ? list.back().Score : -1;
  std::lock_guard lock(topMu_);
  if (list == top_ && marks == marks_) return;
  top_ = std::move(list);
  marks_ = std::move(marks);
  ++version_;
}

std::vector<RankData> PgRankStore::Top(int top) {
  std::lock_guard lock(topMu_);
  return {top_.begin(), top_.begin() + std::min(top_.size(), static_cast<size_t>(std::max(0, top)))};
}

// A connection listening on the channel, or none when it cannot (told
// once in a row when `tell`).
std::unique_ptr<PgConn> PgRankStore::Listen(bool tell) {
  try {
    auto conn = std::make_unique<PgConn>(opt_.db, "pelto-rankd-listen");
    conn->Exec(kListen);
    listenFailed_ = false;
    return conn;
  } catch (const StoreError& e) {
    if (tell && !listenFailed_) std::cerr << "pelto-rankd: " << e.what() << "; trying again each second" << std::endl;
    listenFailed_ = true;
    return nullptr;
  }
}

// Each announcement, and each reconnect (announcements may have been missed
// meanwhile), marks the list for a read. While the link is down, only the
// expiry refreshes it.
void PgRankStore::Listens(std::unique_ptr<PgConn> conn) {
  for (;;) {
    pollfd fds[2] = {{stopPipe_[0], POLLIN, 0}, {conn ? PQsocket(conn->Raw()) : -1, POLLIN, 0}};
    int wait = conn ? -1 : static_cast<int>(std::chrono::milliseconds(kReconnectEvery).count());
    if (poll(fds, 2, wait) < 0 && errno != EINTR) return;
    if (fds[0].revents) return;
    if (!conn) {
      if ((conn = Listen(true))) ++changes_;
      continue;
    }
    if (!PQconsumeInput(conn->Raw()) || PQstatus(conn->Raw()) != CONNECTION_OK) {
      std::cerr << "pelto-rankd: " << RedactAddress(opt_.db) << ": lost the change announcements; reconnecting"
                << std::endl;
      conn.reset();
      continue;
    }
    bool changed = false;
    while (PGnotify* n = PQnotifies(conn->Raw())) {
      PQfreemem(n);
      changed = true;
    }
    if (changed) ++changes_;
  }
}

}  // namespace pelto::rankd
