#pragma once
#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "ConnLimits.h"

namespace pelto::rankd {

// One client connection as the HTTP layer reads and writes it. Each request
// gets a deadline and a byte budget when it begins; a read past either fails,
// so a request that drips in or never ends costs a bounded time and memory.
class GuardedStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Fault { None, TimedOut, TooLarge, Refused };

  GuardedStream(socket_t sock, const ConnLimits& limits);

  // Waits up to the idle time for the next request to begin; false when the
  // client closed, stayed silent or `stopping` turned true.
  bool WaitForRequest(const std::function<bool()>& stopping);
  // The request must be whole within the request time of `start`.
  void BeginRequest(Clock::time_point start);
  // The current request was not read to its end: the connection must close.
  void Refuse() {
    if (fault_ == Fault::None) fault_ = Fault::Refused;
  }
  Fault Failure() const { return fault_; }
  // Reads and drops what the client still sends, briefly, so that closing
  // does not reset the connection before the client has read the answer.
  void Drain();
  const std::string& PeerAddress() const { return peerIp_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return sock_; }

 private:
  bool Fill();     // waits within the deadline
  bool Receive();  // one read into the empty buffer
  int MsLeft() const;

  socket_t sock_;
  ConnLimits limits_;
  std::string peerIp_, localIp_;
  int peerPort_ = 0, localPort_ = 0;
  std::array<char, 4096> buf_{};
  size_t pos_ = 0, end_ = 0;
  Clock::time_point deadline_{};
  size_t budget_ = 0;
  Fault fault_ = Fault::None;
};

}  // namespace pelto::rankd
