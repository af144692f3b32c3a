#pragma once
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pelto::rankd {

// Folds an SQLite write-ahead log back into its database on a connection and
// thread of its own, so the copying and its disk syncs run beside the writes
// instead of between them. A log only starts over from its beginning when it
// is folded back whole, which never happens while writes go on; so once the
// log is long the writer pauses for one short pass over what came since the
// last one, and its next commit starts the log anew.
class WalFolder {
 public:
  WalFolder(const std::string& path, int passFrames, int restartFrames);  // throws StoreError
  ~WalFolder();
  WalFolder(const WalFolder&) = delete;
  WalFolder& operator=(const WalFolder&) = delete;

  // The writer, after each commit, with the frames now in the log.
  void Committed(int frames);

 private:
  void Folds();

  sqlite3* db_ = nullptr;
  int passFrames_;
  int restartFrames_;
  std::mutex mu_;
  std::condition_variable work_, done_;
  int frames_ = 0;      // in the log, as of the last commit
  int folded_ = 0;      // of those, copied back by the last pass
  bool folding_ = false;
  bool wholeWanted_ = false;  // the writer waits for a pass over the whole log
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace pelto::rankd
