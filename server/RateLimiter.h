#pragma once
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pelto::rankd {

// At most `perMinute` hits per client address in any sliding minute; 0 turns
// the limit off. Addresses idle for a minute are forgotten, so the table
// stays as small as the set of recent clients.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

  // Records a hit at `now` and says whether it is within the limit.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());

 private:
  void Prune(Clock::time_point now);

  int perMinute_;
  std::mutex mu_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> hits_;
  Clock::time_point lastPrune_{};
};

}  // namespace pelto::rankd
