#include "WalFolder.h"

#include "RankStore.h"

namespace pelto::rankd {

WalFolder::WalFolder(const std::string& path, int passFrames, int restartFrames)
    : passFrames_(passFrames), restartFrames_(restartFrames) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw StoreError("cannot open " + path + " to fold its log: " + why);
  }
  sqlite3_busy_timeout(db_, 5000);
  sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  // A connection uses the log only once it has read the database.
  sqlite3_exec(db_, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  thread_ = std::thread([this] { Folds(); });
}

WalFolder::~WalFolder() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

void WalFolder::Committed(int frames) {
  std::unique_lock lock(mu_);
  if (frames < folded_) folded_ = 0;  // the log started over
  frames_ = frames;
  if (frames_ < restartFrames_) {
    if (!folding_ && frames_ - folded_ >= passFrames_) work_.notify_one();
    return;
  }
  // No commit until the pass is over: it folds the whole log back.
  done_.wait(lock, [this] { return !folding_; });
  wholeWanted_ = true;
  work_.notify_one();
  done_.wait(lock, [this] { return !wholeWanted_; });
}

void WalFolder::Folds() {
  std::unique_lock lock(mu_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || wholeWanted_ || frames_ - folded_ >= passFrames_; });
    if (stop_) return;
    folding_ = true;
    bool whole = wholeWanted_;
    lock.unlock();
    int inLog = 0, copied = 0;
    // A pass that fails (a full disk) leaves the log as it was; the next one tries again.
    bool ok = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &inLog, &copied) == SQLITE_OK;
    lock.lock();
    folding_ = false;
    folded_ = ok ? copied : frames_;  // after a failure, the next try waits for more frames
    if (whole) wholeWanted_ = false;
    done_.notify_all();
  }
}

}  // namespace pelto::rankd
