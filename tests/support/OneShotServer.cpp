/*
 * A loopback HTTP server for a single connection, served on its own thread. The constructor has
 * the port listening before the thread starts, so Url() works at once. Serve reads one request,
 * publishes it under mu_, waits there while held, then sends the reply and the flood.
 */
#include "OneShotServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace pelto::test {

OneShotServer::OneShotServer(std::string reply, size_t flood) : reply_(std::move(reply)), flood_(flood) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(fd_, 1);
  // The port was left at 0, so the system picked a free one; this reads it back.
  getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

OneShotServer::~OneShotServer() {
  // Order matters: Release frees a Serve waiting on cv_, shutdown wakes one still in accept, and
  // then join can return.
  Release();
  shutdown(fd_, SHUT_RDWR);
  close(fd_);
  thread_.join();
}

void OneShotServer::Serve() {
  int c = accept(fd_, nullptr, nullptr);
  if (c < 0) return;
  timeval stuck{5, 0};  // a client that stops reading does not hold the test
  setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &stuck, sizeof stuck);
  std::string req;
  char buf[4096];
  for (;;) {
    auto end = req.find("\r\n\r\n");
    if (end != std::string::npos) {
      auto cl = req.find("Content-Length: ");
      size_t body = cl == std::string::npos ? 0 : std::stoul(req.substr(cl + 16));
      // The blank line takes 4 bytes: with end at 60 and a body of 10, reading goes on until 74
      // bytes are in.
      if (req.size() >= end + 4 + body) break;
    }
    ssize_t n = recv(c, buf, sizeof buf, 0);
    if (n <= 0) break;
    req.append(buf, static_cast<size_t>(n));
  }
  {
    std::unique_lock l(mu_);
    request_ = req;
    received_ = true;
    // Waiting gives up mu_, so the test can call Request() and Release() meanwhile.
    cv_.wait(l, [this] { return !held_; });
  }
  send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
  const std::string block(64 << 10, 'A');
  // A flood of 200000 goes out as three blocks of 65536 and one of 3392 when each send takes all
  // it is given.
  for (size_t left = flood_; left > 0;) {
    ssize_t n = send(c, block.data(), std::min(left, block.size()), MSG_NOSIGNAL);
    if (n <= 0) break;  // the client closed the connection
    sent_ += static_cast<size_t>(n);
    left -= static_cast<size_t>(n);
  }
  close(c);
}

std::string Reply(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

std::string Redirect(const std::string& status, const std::string& to) {
  return "HTTP/1.1 " + status + "\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}  // namespace pelto::test
