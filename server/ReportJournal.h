#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace pelto::rankd {

// A new best as written to the journal and then to the database.
struct JournalEntry {
  std::string uid;
  int score = 0;
  long long seq = 0;  // the order reached
  std::string text;   // the report as JSON
};

// New bests appended to a file beside the database, each by its reporter's
// own write() before it is answered: once write() returns, the entry
// outlives a kill of the server like a committed SQLite log does, and no
// reporter waits for another thread. A second thread takes the entries in
// large batches into the database; the reporters then go on in the other of
// two files, and a file is emptied once its batch is committed, so the files
// hold what the database may still lack. Replaying an entry twice changes
// nothing (a best only rises).
// Each entry is "\n" CRC-32 (hex) of the rest, seq, score, uid, JSON "\n".
// A write cut short (a kill, a full disk) leaves a line without its CRC's
// match or without the blank line that follows a whole entry; such lines
// are skipped when read.
class ReportJournal {
 public:
  // Opens (creating) `dbPath`-reports-a and -b and reads what they hold.
  // `maxBacklog`: bytes not yet in the database past which Append waits.
  ReportJournal(const std::string& dbPath, size_t maxBacklog);  // throws StoreError
  ~ReportJournal();
  ReportJournal(const ReportJournal&) = delete;
  ReportJournal& operator=(const ReportJournal&) = delete;

  // The entries found at opening; once they are in the database, Forget() them.
  std::vector<JournalEntry>& Found() { return found_; }
  void Forget();  // throws StoreError

  // Any reporter: appends `e` in one write and keeps it for the database.
  // Throws StoreError when the file refuses it (nothing of it then counts)
  // or the database stays too far behind.
  void Append(JournalEntry&& e);

  // The database side: waits for entries and takes all of them; empty once
  // stopped and drained. The reporters move on to the other file.
  std::vector<JournalEntry> Take();
  // The entries taken last are in the database: their file is emptied.
  void Committed();
  // Bytes appended and not yet committed to the database.
  size_t Backlog();
  // Sleeps `d` or until stopped; true when stopped.
  bool Pause(std::chrono::milliseconds d);
  void Stop();

 private:
  static std::string Line(const JournalEntry& e);
  void Read(int file);
  bool Empty(int file);
  int Enter();
  void Leave(int file);

  std::string paths_[2];
  int fds_[2] = {-1, -1};
  std::vector<JournalEntry> found_;

  // An append takes mu_ once, to hand its entry over; which file it writes
  // to and that it is under way are atomics, so the flip in Take can wait
  // for the appends to the file it leaves.
  std::atomic<int> current_{0};           // the file new entries go to
  std::atomic<int> writing_[2] = {0, 0};  // appends under way, by file
  std::atomic<size_t> backlog_{0};        // bytes appended and not yet committed to the database
  std::mutex mu_;
  std::condition_variable work_, room_, written_;
  std::vector<JournalEntry> queue_[2];  // written, not yet taken, by file
  size_t bytes_[2] = {0, 0};            // of those
  size_t takenBytes_ = 0;
  size_t maxBacklog_;
  bool stopped_ = false;
};

}  // namespace pelto::rankd
