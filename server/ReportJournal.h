#pragma once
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

// New bests appended to a file beside the database, one write() per group,
// before they are answered: once write() returns, the entries outlive a kill
// of the server like a committed SQLite log does. A second thread takes
// them in large batches into the database; the writer then goes on in the
// other of two files, and a file is emptied once its batch is committed, so
// what lies in the files is always what the database may still lack.
// Replaying an entry twice changes nothing (a best only rises).
// Each line: CRC-32 (hex) of the rest, seq, score, uid, JSON; a torn or
// spoilt line is skipped when read.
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

  // The writer: appends `entries` in one write and keeps them for the database.
  // Throws StoreError, having written none of them, when the file refuses
  // them or the database stays too far behind.
  void Append(std::vector<JournalEntry>&& entries);

  // The database side: waits for entries and takes all of them; empty once
  // stopped and drained. The writer moves on to the other file.
  std::vector<JournalEntry> Take();
  // The entries taken last are in the database: their file is emptied.
  void Committed();
  // Whether entries wait to be taken.
  bool Waiting();
  // Sleeps `d` or until stopped; true when stopped.
  bool Pause(std::chrono::milliseconds d);
  void Stop();

 private:
  static std::string Line(const JournalEntry& e);
  void Read(int file);
  bool Empty(int file);

  std::string paths_[2];
  int fds_[2] = {-1, -1};
  long long sizes_[2] = {0, 0};
  std::vector<JournalEntry> found_;

  std::mutex mu_;
  std::condition_variable work_, room_;
  int current_ = 0;  // the file the writer appends to
  std::vector<JournalEntry> queue_;  // in the current file, not yet taken
  size_t backlog_ = 0;  // bytes appended and not yet committed to the database
  size_t takenBytes_ = 0;
  size_t maxBacklog_;
  bool stopped_ = false;
};

}  // namespace pelto::rankd
