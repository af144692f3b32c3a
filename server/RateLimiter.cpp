/*
 * Limits hits per address over a sliding minute by keeping the times of the admitted ones.
 */
#include "RateLimiter.h"

namespace pelto::rankd {
namespace {
constexpr auto kWindow = std::chrono::minutes(1);
}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  if (perMinute_ <= 0) return true;
  std::lock_guard lock(mu_);
  if (now - lastPrune_ > kWindow) Prune(now);
  auto& q = hits_[address];
  while (!q.empty() && now - q.front() >= kWindow) q.pop_front();
  // With a limit of 2 and hits at 0 s and 20 s, one at 50 s is refused and one at 60 s passes.
  if (q.size() >= static_cast<size_t>(perMinute_)) return false;  // a refused hit does not extend the wait
  q.push_back(now);
  return true;
}

void RateLimiter::Prune(Clock::time_point now) {
  lastPrune_ = now;
  for (auto it = hits_.begin(); it != hits_.end();) {
    if (it->second.empty() || now - it->second.back() >= kWindow) it = hits_.erase(it);
    else ++it;
  }
}

}  // namespace pelto::rankd
