#include "platform/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace pelto::platform {
namespace {
using Json = nlohmann::ordered_json;

std::string Errno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// The size of the file up to and with its last line end: what a crash in the
// middle of a write leaves after it is cut off.
off_t WholeLinesEnd(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return 0;
  char buf[4096];
  for (off_t end = st.st_size; end > 0;) {
    const off_t from = end > static_cast<off_t>(sizeof buf) ? end - static_cast<off_t>(sizeof buf) : 0;
    const ssize_t n = pread(fd, buf, static_cast<size_t>(end - from), from);
    if (n <= 0) return st.st_size;  // unreadable: leave it as it is
    for (ssize_t i = n; i > 0; --i)
      if (buf[i - 1] == '\n') return from + i;
    end = from;
  }
  return 0;
}
}  // namespace

AnalyticsFile::AnalyticsFile(std::string path) : path_(std::move(path)) {}

AnalyticsFile::~AnalyticsFile() {
  {
    std::lock_guard<std::mutex> lk(mu_);
    stop_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
  if (fd_ >= 0) close(fd_);
}

void AnalyticsFile::Init(const std::string& appId, const std::string& channel, const std::string& custom) {
  if (started_) return;
  started_ = true;
  try {
    writer_ = std::thread([this] { Loop(); });
  } catch (const std::system_error&) {
    // No threads on this machine (the browser build): lines are written as they come.
  }
}

void AnalyticsFile::OnEvent(const std::string& name, int value, const Params& params) {
  if (!started_) return;
  Json p = Json::object();
  // Not a structured binding: clang 14 (the browser build's, the fuzzers') cannot capture one.
  for (const auto& kv : params) std::visit([&p, &kv](const auto& x) { p[kv.first] = x; }, kv.second);
  Json line{{"name", name}, {"value", value}, {"params", std::move(p)}};
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  if (!writer_.joinable()) return WriteLine(text);
  {
    std::lock_guard<std::mutex> lk(mu_);
    queue_.push_back(std::move(text));
    ++queued_;
  }
  wake_.notify_one();
}

void AnalyticsFile::Flush() {
  std::unique_lock<std::mutex> lk(mu_);
  if (!writer_.joinable()) return;
  written_.wait(lk, [this] { return done_ == queued_; });
}

std::string AnalyticsFile::TakeError() {
  std::lock_guard<std::mutex> lk(mu_);
  return std::exchange(error_, {});
}

void AnalyticsFile::Loop() {
  std::unique_lock<std::mutex> lk(mu_);
  for (;;) {
    wake_.wait(lk, [this] { return stop_ || !queue_.empty(); });
    std::deque<std::string> batch;
    batch.swap(queue_);
    lk.unlock();
    for (const std::string& line : batch) WriteLine(line);
    lk.lock();
    done_ += batch.size();
    written_.notify_all();
    if (stop_ && queue_.empty()) return;
  }
}

bool AnalyticsFile::Open() {
  if (fd_ >= 0) return true;
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  // A line torn by a crash would run into the next one: cut it off.
  struct stat st {};
  const off_t whole = WholeLinesEnd(fd_);
  if (fstat(fd_, &st) == 0 && whole < st.st_size && ftruncate(fd_, whole) != 0) {
    close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

void AnalyticsFile::WriteLine(const std::string& line) {
  std::string failure;
  if (!Open()) failure = Errno("cannot open", path_);
  for (size_t at = 0; failure.empty() && at < line.size();) {
    const ssize_t n = write(fd_, line.data() + at, line.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) failure = Errno("cannot write", path_);
    else at += static_cast<size_t>(n);
  }
  if (failure.empty()) return;
  std::lock_guard<std::mutex> lk(mu_);
  error_ = failure;
}

std::vector<Json> AnalyticsFile::Read(const std::string& path, int* skipped) {
  std::vector<Json> events;
  int bad = 0;
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  for (size_t at = 0; at < text.size();) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos) {  // torn: no line end came
      ++bad;
      break;
    }
    Json j = Json::parse(text.begin() + static_cast<std::ptrdiff_t>(at),
                         text.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
    if (j.is_object()) events.push_back(std::move(j));
    else ++bad;
    at = end + 1;
  }
  if (skipped) *skipped = bad;
  return events;
}

}  // namespace pelto::platform
