#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace pelto::rankd {

// Work for one writer thread, taken in groups: a group is everything that
// arrived while the previous one was being written. Each waiter sleeps until
// its own group is published, and only that group's waiters are woken (even
// and odd groups wait on different conditions, so the group gathering
// meanwhile sleeps on).
template <class Item>
class CommitGroups {
 public:
  // Adds `item` to the group being gathered; returns that group's number.
  uint64_t Join(Item* item) {
    std::lock_guard lock(mu_);
    items_.push_back(item);
    if (writerWaits_) cv_.notify_one();
    return gathering_;
  }

  // Sleeps until group `group` is published.
  void AwaitPublished(uint64_t group) {
    auto& g = published_[group % 2];
    std::unique_lock lock(g.mu);
    g.cv.wait(lock, [&] { return g.number >= group; });
  }

  // The writer: waits for work and takes the gathered group with its number;
  // empty once stopped and drained.
  std::vector<Item*> Take(uint64_t& group) {
    std::unique_lock lock(mu_);
    writerWaits_ = true;
    cv_.wait(lock, [this] { return !items_.empty() || stopped_; });
    writerWaits_ = false;
    std::vector<Item*> out;
    out.swap(items_);
    group = gathering_++;
    return out;
  }

  // The writer: group `group` is done; its items may be gone once this returns.
  void Publish(uint64_t group) {
    auto& g = published_[group % 2];
    {
      std::lock_guard lock(g.mu);
      g.number = group;
    }
    g.cv.notify_all();
  }

  void Stop() {
    std::lock_guard lock(mu_);
    stopped_ = true;
    cv_.notify_one();
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<Item*> items_;
  uint64_t gathering_ = 1;
  bool writerWaits_ = false;
  bool stopped_ = false;
  struct Published {
    std::mutex mu;
    std::condition_variable cv;
    uint64_t number = 0;  // the latest even or odd group published
  };
  Published published_[2];
};

}  // namespace pelto::rankd
