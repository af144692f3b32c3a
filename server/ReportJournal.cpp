#include "ReportJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>

#include "RankStore.h"

namespace pelto::rankd {
namespace {
uint32_t Crc(std::string_view s) {
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// The next space-separated field of `rest`, which loses it and the space.
std::string_view Field(std::string_view& rest) {
  size_t sp = rest.find(' ');
  if (sp == std::string_view::npos) sp = rest.size();
  std::string_view f = rest.substr(0, sp);
  rest.remove_prefix(std::min(rest.size(), sp + 1));
  return f;
}

template <class T>
bool Number(std::string_view s, T& out, int base = 10) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, base);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// One line without its newline; false when it is torn or spoilt.
bool Parse(std::string_view line, JournalEntry& e) {
  std::string_view rest = line;
  if (rest.size() < 9 || rest[8] != ' ') return false;
  uint32_t crc = 0;
  if (!Number(Field(rest), crc, 16) || Crc(rest) != crc) return false;
  if (!Number(Field(rest), e.seq) || !Number(Field(rest), e.score)) return false;
  e.uid = Field(rest);
  e.text = rest;
  return !e.uid.empty() && !e.text.empty();
}

std::string Why(const std::string& path, const char* what) { return path + ": " + what + ": " + std::strerror(errno); }
}  // namespace

ReportJournal::ReportJournal(const std::string& dbPath, size_t maxBacklog) : maxBacklog_(maxBacklog) {
  for (int f = 0; f < 2; ++f) {
    paths_[f] = dbPath + (f == 0 ? "-reports-a" : "-reports-b");
    fds_[f] = open(paths_[f].c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fds_[f] < 0) {
      std::string why = Why(paths_[f], "cannot open");
      if (f == 1) close(fds_[0]);
      throw StoreError(why);
    }
  }
  try {
    Read(0);
    Read(1);
  } catch (const StoreError&) {
    for (int fd : fds_) close(fd);
    throw;
  }
}

ReportJournal::~ReportJournal() {
  for (int fd : fds_) close(fd);
}

void ReportJournal::Read(int file) {
  std::string all;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = pread(fds_[file], buf, sizeof buf, static_cast<off_t>(all.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw StoreError(Why(paths_[file], "cannot read"));
    if (n == 0) break;
    all.append(buf, static_cast<size_t>(n));
  }
  int spoilt = 0;
  for (size_t pos = 0; pos < all.size();) {
    size_t nl = all.find('\n', pos);
    if (nl == std::string::npos) {
      ++spoilt;  // torn at the end
      break;
    }
    std::string_view line(all.data() + pos, nl - pos);
    pos = nl + 1;
    if (line.empty()) continue;
    // A whole entry is followed by the end or the next one's blank line; a
    // cut one by the next entry itself.
    bool whole = pos == all.size() || all[pos] == '\n';
    JournalEntry e;
    if (whole && Parse(line, e)) found_.push_back(std::move(e));
    else ++spoilt;
  }
  if (spoilt > 0)
    std::cerr << "pelto-rankd: " << paths_[file] << ": skipped " << spoilt << " torn or spoilt lines" << std::endl;
}

bool ReportJournal::Empty(int file) { return ftruncate(fds_[file], 0) == 0; }

void ReportJournal::Forget() {
  for (int f = 0; f < 2; ++f)
    if (!Empty(f)) throw StoreError(Why(paths_[f], "cannot empty"));
  found_.clear();
}

std::string ReportJournal::Line(const JournalEntry& e) {
  std::string rest = std::to_string(e.seq) + ' ' + std::to_string(e.score) + ' ' + e.uid + ' ' + e.text;
  char crc[16];
  std::snprintf(crc, sizeof crc, "\n%08x ", Crc(rest));
  return crc + rest + '\n';
}

// Counts an append to the current file as under way; returns that file.
int ReportJournal::Enter() {
  for (;;) {
    int f = current_;
    ++writing_[f];
    if (current_ == f) return f;
    Leave(f);  // flipped meanwhile: Take may be waiting for this file
  }
}

void ReportJournal::Leave(int file) {
  std::lock_guard lock(mu_);
  if (--writing_[file] == 0) written_.notify_all();
}

void ReportJournal::Append(JournalEntry&& e) {
  std::string line = Line(e);
  if (backlog_ >= maxBacklog_) {
    std::unique_lock lock(mu_);
    if (!room_.wait_for(lock, std::chrono::seconds(5), [this] { return backlog_ < maxBacklog_ || stopped_; }))
      throw StoreError("the database is too far behind the journal");
  }
  int f = Enter();
  // One write: appends from other reporters never land inside it. A short
  // one is not continued, for the same reason; its line is skipped when read.
  ssize_t n;
  do n = write(fds_[f], line.data(), line.size());
  while (n < 0 && errno == EINTR);
  std::string why;
  if (n < 0) why = Why(paths_[f], "cannot append a report");
  else if (static_cast<size_t>(n) != line.size()) why = paths_[f] + ": cannot append a report: written in part";
  if (!why.empty()) {
    Leave(f);
    throw StoreError(why);
  }
  std::lock_guard lock(mu_);
  bytes_[f] += line.size();
  backlog_ += line.size();
  queue_[f].push_back(std::move(e));
  if (queue_[f].size() == 1) work_.notify_one();
  if (--writing_[f] == 0) written_.notify_all();
}

std::vector<JournalEntry> ReportJournal::Take() {
  std::unique_lock lock(mu_);
  work_.wait(lock, [this] { return !queue_[current_].empty() || stopped_; });
  int taken = current_;
  current_ = taken ^ 1;  // emptied when its batch before last was committed
  written_.wait(lock, [&] { return writing_[taken] == 0; });
  std::vector<JournalEntry> out;
  out.swap(queue_[taken]);
  takenBytes_ = bytes_[taken];
  bytes_[taken] = 0;
  return out;
}

void ReportJournal::Committed() {
  // No append goes to the taken file until the next Take.
  int taken = current_ ^ 1;
  // Lines left by a failure here are only read again, changing nothing.
  if (!Empty(taken)) std::cerr << "pelto-rankd: " << Why(paths_[taken], "cannot empty") << std::endl;
  std::lock_guard lock(mu_);
  backlog_ -= takenBytes_;
  takenBytes_ = 0;
  room_.notify_all();
}

size_t ReportJournal::Backlog() {
  std::lock_guard lock(mu_);
  return backlog_;
}

bool ReportJournal::Pause(std::chrono::milliseconds d) {
  std::unique_lock lock(mu_);
  return work_.wait_for(lock, d, [this] { return stopped_; });
}

void ReportJournal::Stop() {
  std::lock_guard lock(mu_);
  stopped_ = true;
  work_.notify_all();
  room_.notify_all();
}

}  // namespace pelto::rankd
