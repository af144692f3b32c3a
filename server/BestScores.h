#pragma once
#include <functional>  // std::hash
#include <mutex>
#include <string>
#include <unordered_map>

namespace pelto::rankd {

// Every player's best score, in shards with a lock each, so that reporters
// of different players seldom wait for one another.
class BestScores {
 public:
  // At loading, before any reporter.
  void Set(const std::string& uid, int score) { Of(uid).best[uid] = score; }

  // Whether `score` beats `uid`'s best, or it has none yet.
  bool Beaten(const std::string& uid, int score) {
    Shard& s = Of(uid);
    std::lock_guard lock(s.mu);
    auto it = s.best.find(uid);
    return it == s.best.end() || score > it->second;
  }

  // Raises `uid`'s best to `score` and calls `then` under the player's lock,
  // so a player's raises reach it in the order of their scores; false, and
  // no call, when `score` does not beat the best.
  template <class Then>
  bool Raise(const std::string& uid, int score, Then then) {
    Shard& s = Of(uid);
    std::lock_guard lock(s.mu);
    auto [it, fresh] = s.best.try_emplace(uid, score);
    if (!fresh && score <= it->second) return false;
    it->second = score;
    then();
    return true;
  }

 private:
  static constexpr size_t kShards = 64;
  struct Shard {
    std::mutex mu;
    std::unordered_map<std::string, int> best;
  };
  Shard& Of(const std::string& uid) { return shards_[std::hash<std::string>{}(uid) % kShards]; }

  Shard shards_[kShards];
};

}  // namespace pelto::rankd
