#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/Assets.h"

namespace pelto::platform {

// Decoded pictures, apart from the game's own logic: nothing the rules do
// depends on whether or when a picture's pixels exist.
//
// A picture asset (platform::Assets, one per resource path while anything
// holds it) has its size from the start and its pixels (`Asset::handle`)
// only once decoded. A backend installs its decoder; pictures are then
// decoded on first draw, or ahead of it on loader threads from the moment a
// screen loads them (Prefetch), and handed to the main thread there
// (Pixels, TakeDecoded), which is where a renderer makes its textures.
// Recently drawn pictures stay decoded within a byte budget after their last
// user lets go, so a screen shown again does not decode them again.
class PictureCache {
 public:
  using Clock = std::chrono::steady_clock;
  // Decodes a picture file into the backend's pixels, or null. May run on a
  // loader thread: it must not touch the renderer.
  using Decoder = std::function<std::shared_ptr<void>(const std::string& file)>;

  static PictureCache& Inst();
  ~PictureCache();

  // The backend's decoder, and how many loader threads decode ahead (0: each
  // picture is decoded when first drawn, on the drawing thread). With
  // `openOnLoad` and no threads a picture is handed to the decoder as it
  // loads: for a decoder that only starts the work (the browser decodes off
  // its main thread), so pixels are there by the first draw.
  void SetDecoder(Decoder d, int loaderThreads, bool openOnLoad = false);
  bool HasDecoder() const;
  // Pictures kept decoded after their last user let go, in bytes of pixels.
  void SetKeepBudget(std::size_t bytes) { keepBudget_ = bytes; }

  // Starts decoding a picture ahead of its first draw (loader threads only).
  void Prefetch(const std::shared_ptr<Asset>& picture);
  // The picture's pixels: at once when decoded; otherwise decoded now (no
  // loader threads) or waited for until `deadline` (none: as long as it
  // takes). Null when it cannot be decoded or is not ready by the deadline.
  std::shared_ptr<void> Pixels(const std::shared_ptr<Asset>& picture,
                               std::optional<Clock::time_point> deadline = std::nullopt);
  // Pictures whose pixels arrived since the last call, for a renderer to
  // make their textures ahead of their first draw.
  std::vector<std::shared_ptr<Asset>> TakeDecoded();

  // While one lives, loading a picture decodes nothing ahead (the start-up
  // check builds every screen once, none of which is shown).
  class NoPrefetch {
   public:
    NoPrefetch();
    ~NoPrefetch();
    NoPrefetch(const NoPrefetch&) = delete;
    NoPrefetch& operator=(const NoPrefetch&) = delete;
  };

  // Decodes done so far (each file once while its picture lives), and
  // decodes asked for and not delivered yet; for tests and measuring.
  std::uint64_t DecodeCount() const;
  std::size_t Pending() const;

 private:
  struct Job {
    std::string file;
    std::shared_ptr<void> pixels;
    bool done = false;
    std::vector<std::weak_ptr<Asset>> waiting;
  };
  void Worker();
  std::shared_ptr<void> DecodeUnlocked(std::unique_lock<std::mutex>& lock, const std::string& file);
  void StartThreads(int n);
  void StopThreads();
  // With mu_ held: the job of a file, made and queued when new.
  std::shared_ptr<Job> Enqueue(const std::shared_ptr<Asset>& picture);
  // Fills the asset's pixels; `ahead`: decoded on a loader thread, for TakeDecoded.
  void Deliver(const std::shared_ptr<Asset>& picture, std::shared_ptr<void> pixels, bool ahead);
  void Keep(const std::shared_ptr<Asset>& picture);

  mutable std::mutex mu_;
  std::condition_variable wake_, done_;
  Decoder decoder_;
  std::vector<std::thread> threads_;
  bool stop_ = false;
  std::deque<std::shared_ptr<Job>> queue_;
  std::map<std::string, std::shared_ptr<Job>> jobs_;  // by file, until delivered
  std::set<std::string> undecodable_;
  int noPrefetch_ = 0;
  bool openOnLoad_ = false;
  std::uint64_t decodes_ = 0;

  // Main thread only.
  std::vector<std::weak_ptr<Asset>> decoded_;  // delivered from loader threads, not taken yet
  std::list<std::shared_ptr<Asset>> kept_;     // most recently drawn first
  std::unordered_map<const Asset*, std::list<std::shared_ptr<Asset>>::iterator> keptAt_;
  std::size_t keptBytes_ = 0;
  std::size_t keepBudget_ = 24u << 20;
};

}  // namespace pelto::platform
