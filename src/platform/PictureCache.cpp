/*
 * Decodes picture files into pixels that assets hold, with one job for the assets waiting on the
 * same file. With loader threads, Prefetch queues a job, a worker decodes it, and either Pixels,
 * which waits for it, or TakeDecoded hands the result to the waiting assets; without threads the
 * decoding runs in the caller. One mutex guards the jobs, the queue and the list of recently used
 * pictures. Pictures that Pixels returns are kept alive within a byte budget.
 */
#include "platform/PictureCache.h"

#include <algorithm>

namespace pelto::platform {

PictureCache& PictureCache::Inst() {
  static PictureCache cache;
  return cache;
}

PictureCache::~PictureCache() { StopThreads(); }

void PictureCache::SetDecoder(Decoder d, int loaderThreads, bool openOnLoad) {
  StopThreads();
  std::lock_guard lock(mu_);
  decoder_ = std::move(d);
  openOnLoad_ = openOnLoad;
  // A new decoder may read what the old one could not.
  undecodable_.clear();
  decoded_.clear();
  kept_.clear();
  keptAt_.clear();
  keptBytes_ = 0;
  if (decoder_) StartThreads(loaderThreads);
}

std::uint64_t PictureCache::DecodeCount() const {
  std::lock_guard lock(mu_);
  return decodes_;
}

std::size_t PictureCache::Pending() const {
  std::lock_guard lock(mu_);
  return jobs_.size();
}

bool PictureCache::HasDecoder() const {
  std::lock_guard lock(mu_);
  return static_cast<bool>(decoder_);
}

void PictureCache::StartThreads(int n) {
  stop_ = false;
  for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Worker(); });
}

void PictureCache::StopThreads() {
  // Threads are joined with the lock let go, because a worker needs it to see stop_ or to finish
  // its decode. Jobs are cleared only after that, when these workers can no longer touch them.
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mu_);
    stop_ = true;
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (auto& t : threads) t.join();
  std::lock_guard lock(mu_);
  queue_.clear();
  jobs_.clear();
}

// The decoder runs with the lock let go; a file it cannot decode is not tried again.
std::shared_ptr<void> PictureCache::DecodeUnlocked(std::unique_lock<std::mutex>& lock, const std::string& file) {
  Decoder decode = decoder_;
  lock.unlock();
  std::shared_ptr<void> pixels = decode(file);
  lock.lock();
  ++decodes_;
  if (!pixels) undecodable_.insert(file);
  return pixels;
}

void PictureCache::Worker() {
  std::unique_lock lock(mu_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    std::shared_ptr<Job> job = queue_.front();
    queue_.pop_front();
    bool wanted = std::any_of(job->waiting.begin(), job->waiting.end(), [](auto& w) { return !w.expired(); });
    if (!wanted) {  // every asset that asked is gone
      jobs_.erase(job->file);
      continue;
    }
    job->pixels = DecodeUnlocked(lock, job->file);
    // The finished job stays in jobs_ until Pixels or TakeDecoded collects it.
    job->done = true;
    done_.notify_all();
  }
}

// Call with mu_ held. A file already queued, being decoded, or done but not collected gains
// another waiter instead of a second decode.
std::shared_ptr<PictureCache::Job> PictureCache::Enqueue(const std::shared_ptr<Asset>& picture) {
  auto& job = jobs_[picture->filePath];
  if (!job) {
    job = std::make_shared<Job>();
    job->file = picture->filePath;
    queue_.push_back(job);
    wake_.notify_one();
  }
  job->waiting.push_back(picture);
  return job;
}

namespace {
bool IsPicture(const std::shared_ptr<Asset>& a) { return a && a->kind == Asset::Kind::Texture && !a->filePath.empty(); }
}  // namespace

void PictureCache::Prefetch(const std::shared_ptr<Asset>& picture) {
  if (!IsPicture(picture) || picture->handle) return;
  {
    std::lock_guard lock(mu_);
    if (noPrefetch_ > 0 || undecodable_.contains(picture->filePath)) return;
    if (!threads_.empty()) {
      Enqueue(picture);
      return;
    }
    // Without threads, decode here only if set to open on load. Pixels locks mu_ itself, so the
    // lock must be gone by then.
    if (!openOnLoad_) return;
  }
  Pixels(picture);
}

std::shared_ptr<void> PictureCache::Pixels(const std::shared_ptr<Asset>& picture,
                                           std::optional<Clock::time_point> deadline) {
  if (!picture) return nullptr;
  std::unique_lock lock(mu_);
  if (picture->handle) {
    Keep(picture);
    return picture->handle;
  }
  if (!IsPicture(picture)) return nullptr;
  if (!decoder_ || undecodable_.contains(picture->filePath)) return nullptr;
  if (threads_.empty()) {
    Deliver(picture, DecodeUnlocked(lock, picture->filePath), false);
    if (picture->handle) Keep(picture);
    return picture->handle;
  }
  std::shared_ptr<Job> job = Enqueue(picture);
  // Needed now: ahead of pictures only fetched for later.
  if (auto at = std::find(queue_.begin(), queue_.end(), job); at != queue_.end() && at != queue_.begin()) {
    queue_.erase(at);
    queue_.push_front(job);
  }
  auto ready = [&job] { return job->done; };
  if (deadline) done_.wait_until(lock, *deadline, ready);
  else done_.wait(lock, ready);
  // Past the deadline the job lives on, and a later Pixels or TakeDecoded can pick up its result.
  if (!job->done) return nullptr;
  jobs_.erase(job->file);
  // Other assets of this file get the same pixels and are listed for TakeDecoded; this one goes
  // straight to its caller.
  for (auto& w : job->waiting)
    if (auto a = w.lock(); a && a != picture) Deliver(a, job->pixels, true);
  Deliver(picture, job->pixels, false);
  if (picture->handle) Keep(picture);
  return picture->handle;
}

std::vector<std::shared_ptr<Asset>> PictureCache::TakeDecoded() {
  std::lock_guard lock(mu_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!it->second->done) {
      ++it;
      continue;
    }
    for (auto& w : it->second->waiting)
      if (auto a = w.lock()) Deliver(a, it->second->pixels, true);
    it = jobs_.erase(it);
  }
  std::vector<std::shared_ptr<Asset>> out;
  for (auto& w : decoded_)
    if (auto a = w.lock()) out.push_back(std::move(a));
  decoded_.clear();
  return out;
}

void PictureCache::Deliver(const std::shared_ptr<Asset>& picture, std::shared_ptr<void> pixels, bool ahead) {
  if (picture->handle || !pixels) return;
  picture->handle = std::move(pixels);
  if (ahead) decoded_.push_back(picture);
}

// Most recently used first. A picture counts as 4 bytes a pixel, so 1024 by 512 adds 2097152; its
// size must not change while kept, or the amount taken off would differ from the amount added.
// Past the budget the least recently used go, but the newest stays even when it alone is too big.
void PictureCache::Keep(const std::shared_ptr<Asset>& picture) {
  if (auto at = keptAt_.find(picture.get()); at != keptAt_.end()) {
    kept_.splice(kept_.begin(), kept_, at->second);
    return;
  }
  kept_.push_front(picture);
  keptAt_[picture.get()] = kept_.begin();
  keptBytes_ += static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4;
  while (keptBytes_ > keepBudget_ && kept_.size() > 1) {
    const auto& last = kept_.back();
    keptBytes_ -= static_cast<std::size_t>(last->width) * static_cast<std::size_t>(last->height) * 4;
    keptAt_.erase(last.get());
    kept_.pop_back();
  }
}

// A count, not a flag, so holders may nest; Pixels still decodes meanwhile.
PictureCache::NoPrefetch::NoPrefetch() {
  std::lock_guard lock(Inst().mu_);
  ++Inst().noPrefetch_;
}

PictureCache::NoPrefetch::~NoPrefetch() {
  std::lock_guard lock(Inst().mu_);
  --Inst().noPrefetch_;
}

}  // namespace pelto::platform
