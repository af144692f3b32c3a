#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace pelto::test {

// Accepts one connection, records the request, answers `reply` once the test
// releases it (at once unless Hold() was called), then sends `flood` more
// bytes of 'A' (kEndless: until the client goes away), counting what it sent.
class OneShotServer {
 public:
  static constexpr size_t kEndless = SIZE_MAX;
  explicit OneShotServer(std::string reply, size_t flood = 0);
  ~OneShotServer();
  OneShotServer(const OneShotServer&) = delete;
  OneShotServer& operator=(const OneShotServer&) = delete;
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  void Hold() { held_ = true; }
  void Release() {
    std::lock_guard l(mu_);
    held_ = false;
    cv_.notify_all();
  }
  bool Received() const { return received_; }
  size_t Sent() const { return sent_; }
  std::string Request() {
    std::lock_guard l(mu_);
    return request_;
  }

 private:
  void Serve();

  std::string reply_;
  size_t flood_;
  std::atomic<size_t> sent_{0};
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool held_ = false;
  std::atomic<bool> received_{false};
  std::string request_;
};

// A whole reply with `body` and its length.
std::string Reply(const std::string& status, const std::string& body);
// A redirect to `to`, with no body.
std::string Redirect(const std::string& status, const std::string& to);

}  // namespace pelto::test
