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
    Read(f);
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
  sizes_[file] = static_cast<long long>(all.size());
  int spoilt = 0;
  std::string_view rest = all;
  while (!rest.empty()) {
    size_t nl = rest.find('\n');
    JournalEntry e;
    // A last line without its newline was torn by a kill during its write.
    if (nl == std::string_view::npos || !Parse(rest.substr(0, nl), e)) ++spoilt;
    else found_.push_back(std::move(e));
    rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
  }
  if (spoilt > 0) std::cerr << "pelto-rankd: " << paths_[file] << ": skipped " << spoilt << " torn or spoilt lines" << std::endl;
}

bool ReportJournal::Empty(int file) {
  if (ftruncate(fds_[file], 0) != 0) return false;
  sizes_[file] = 0;
  return true;
}

void ReportJournal::Forget() {
  for (int f = 0; f < 2; ++f)
    if (!Empty(f)) throw StoreError(Why(paths_[f], "cannot empty"));
  found_.clear();
}

std::string ReportJournal::Line(const JournalEntry& e) {
  std::string rest = std::to_string(e.seq) + ' ' + std::to_string(e.score) + ' ' + e.uid + ' ' + e.text;
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x ", Crc(rest));
  return crc + rest + '\n';
}

void ReportJournal::Append(std::vector<JournalEntry>&& entries) {
  std::string lines;
  for (auto& e : entries) lines += Line(e);
  std::unique_lock lock(mu_);
  if (!room_.wait_for(lock, std::chrono::seconds(5), [this] { return backlog_ < maxBacklog_ || stopped_; }))
    throw StoreError("the database is too far behind the journal");
  int f = current_;
  size_t done = 0;
  while (done < lines.size()) {
    ssize_t n = write(fds_[f], lines.data() + done, lines.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = Why(paths_[f], "cannot append reports");
      // Nothing of a refused group stays, so later lines follow whole ones.
      if (ftruncate(fds_[f], sizes_[f]) != 0) std::cerr << "pelto-rankd: " << Why(paths_[f], "cannot cut back") << std::endl;
      throw StoreError(why);
    }
    done += static_cast<size_t>(n);
  }
  sizes_[f] += static_cast<long long>(lines.size());
  backlog_ += lines.size();
  bool wake = queue_.empty();
  for (auto& e : entries) queue_.push_back(std::move(e));
  if (wake) work_.notify_one();
}

std::vector<JournalEntry> ReportJournal::Take() {
  std::unique_lock lock(mu_);
  work_.wait(lock, [this] { return !queue_.empty() || stopped_; });
  std::vector<JournalEntry> out;
  out.swap(queue_);
  takenBytes_ = backlog_;
  current_ ^= 1;  // emptied when its batch before last was committed
  return out;
}

void ReportJournal::Committed() {
  std::lock_guard lock(mu_);
  // Lines left by a failure here are only read again, changing nothing.
  if (!Empty(current_ ^ 1)) std::cerr << "pelto-rankd: " << Why(paths_[current_ ^ 1], "cannot empty") << std::endl;
  backlog_ -= takenBytes_;
  takenBytes_ = 0;
  room_.notify_all();
}

bool ReportJournal::Waiting() {
  std::lock_guard lock(mu_);
  return !queue_.empty();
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
