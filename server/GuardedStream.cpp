/*
 * Reads and writes one client socket under a deadline and a byte budget. WaitForRequest waits for
 * the first bytes, BeginRequest then sets both limits, and read serves from a buffer that Fill
 * refills once it is empty. The first limit hit stays in fault_ until the next BeginRequest, so
 * the server can tell a timeout from an oversized request and call Drain before closing.
 */
#include "GuardedStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace pelto::rankd {
namespace {
constexpr int kSliceMs = 100;  // how often an idle wait looks at the stop flag
constexpr int kDrainMs = 250;
constexpr size_t kDrainBytes = 256 * 1024;

// Leaves ip and port as they were when the conversion fails.
void Numeric(const sockaddr_storage& a, socklen_t len, std::string& ip, int& port) {
  char host[NI_MAXHOST] = "";
  char serv[NI_MAXSERV] = "";
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&a), len, host, sizeof host, serv, sizeof serv,
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return;
  ip = host;
  port = std::atoi(serv);
}

bool Ready(socket_t sock, short events, int ms) {
  pollfd p{sock, events, 0};
  return poll(&p, 1, std::max(ms, 0)) > 0;
}
}  // namespace

GuardedStream::GuardedStream(socket_t sock, const ConnLimits& limits) : sock_(sock), limits_(limits) {
  sockaddr_storage a{};
  socklen_t len = sizeof a;
  if (getpeername(sock, reinterpret_cast<sockaddr*>(&a), &len) == 0) Numeric(a, len, peerIp_, peerPort_);
  len = sizeof a;
  if (getsockname(sock, reinterpret_cast<sockaddr*>(&a), &len) == 0) Numeric(a, len, localIp_, localPort_);
}

bool GuardedStream::WaitForRequest(const std::function<bool()>& stopping) {
  if (pos_ < end_) return true;  // the client sent its next request along with the last one
  auto until = Clock::now() + std::chrono::seconds(limits_.idleSeconds);
  while (!stopping()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{sock_, POLLIN, 0};
    // Short slices let a stop be noticed within about 100 ms instead of after the whole idle time.
    int rc = poll(&p, 1, static_cast<int>(std::min<long long>(left, kSliceMs)));
    if (rc < 0) return false;
    if (rc > 0) return Receive();
  }
  return false;
}

void GuardedStream::BeginRequest(Clock::time_point start) {
  deadline_ = start + std::chrono::seconds(limits_.requestSeconds);
  // Charged in read, not on receipt, so bytes buffered before this call count too; the defaults
  // give 16 + 64 = 80 KiB.
  budget_ = limits_.maxHead + limits_.maxBody;
  fault_ = Fault::None;
}

int GuardedStream::MsLeft() const {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
  // A negative timeout would make poll wait without end, so a passed deadline becomes 0.
  return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

bool GuardedStream::Fill() {
  pollfd p{sock_, POLLIN, 0};
  int rc = poll(&p, 1, MsLeft());
  if (rc == 0 && fault_ == Fault::None) fault_ = Fault::TimedOut;
  return rc > 0 && Receive();
}

bool GuardedStream::Receive() {
  // Overwrites the buffer from its start, so callers come here only once pos_ has reached end_.
  ssize_t n = recv(sock_, buf_.data(), buf_.size(), 0);
  if (n <= 0) return false;
  pos_ = 0;
  end_ = static_cast<size_t>(n);
  return true;
}

ssize_t GuardedStream::read(char* ptr, size_t size) {
  if (budget_ == 0) {
    if (fault_ == Fault::None) fault_ = Fault::TooLarge;
    return -1;
  }
  if (pos_ == end_ && !Fill()) return -1;
  // With 100 bytes buffered, size 50 and a budget of 10, 10 are copied and the next read fails as
  // TooLarge.
  size_t n = std::min({size, end_ - pos_, budget_});
  std::memcpy(ptr, buf_.data() + pos_, n);
  pos_ += n;
  budget_ -= n;
  return static_cast<ssize_t>(n);
}

bool GuardedStream::is_readable() const { return pos_ < end_ || Ready(sock_, POLLIN, MsLeft()); }

bool GuardedStream::is_writable() const { return Ready(sock_, POLLOUT, limits_.writeSeconds * 1000); }

ssize_t GuardedStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  return send(sock_, ptr, size, MSG_NOSIGNAL);
}

void GuardedStream::Drain() {
  // Ends the answer first, then discards input still arriving, since closing with unread bytes can
  // reset the connection and lose the answer; the time and byte caps bound a client that keeps
  // sending.
  shutdown(sock_, SHUT_WR);
  auto until = Clock::now() + std::chrono::milliseconds(kDrainMs);
  for (size_t dropped = 0; dropped < kDrainBytes;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0 || !Ready(sock_, POLLIN, static_cast<int>(left))) return;
    ssize_t n = recv(sock_, buf_.data(), buf_.size(), 0);
    if (n <= 0) return;
    dropped += static_cast<size_t>(n);
  }
}

void GuardedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = peerIp_;
  port = peerPort_;
}

void GuardedStream::get_local_ip_and_port(std::string& ip, int& port) const {
  ip = localIp_;
  port = localPort_;
}

}  // namespace pelto::rankd
