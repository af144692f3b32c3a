#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace pelto::platform {

class FrameClock;

// What the local network puts on screen while an ad plays. The UI side fills
// it in (an overlay on the UI root); without one an ad plays unseen.
class LocalAdScreen {
 public:
  struct Creative {
    std::string sponsor;
    std::string headline;
  };
  virtual ~LocalAdScreen() = default;
  // `onClose`: the close button; `onBar`: a tap on the ad itself.
  virtual void Open(const Creative& ad, std::function<void()> onClose, std::function<void()> onBar) = 0;
  virtual void SetSecondsLeft(int seconds) = 0;  // 0: watched to the end
  virtual void Close() = 0;
};

// The desktop's ad network: no servers, every answer comes from a frame, so a
// seed and a script replay exactly. Loading takes kLoadFrames; an ad on screen
// counts kWatchFrames down and only then is its reward valid. Closing it
// reports the reward (valid or not), then the close, as a network does.
class LocalAdNetwork : public AdNetwork {
 public:
  static constexpr int kInitFrames = 1;
  static constexpr int kLoadFrames = 45;    // 0.75 s
  static constexpr int kWatchFrames = 300;  // 5 s to the reward
  static constexpr std::int64_t kExpireMs = 30 * 60 * 1000;

  static LocalAdNetwork& Inst();  // the current world's
  LocalAdNetwork();
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void Init(InitDone done) override;
  std::shared_ptr<AdNative> CreateAdNative() override;
  void RequestPermissionIfNecessary() override {}

  void SetScreen(LocalAdScreen* screen) { screen_ = screen; }

  // The ad on screen, and the two ways off it that skip the player's tap
  // (the driver's `ad finish` and `ad close`). Each is false with none on screen.
  bool Showing() const { return showing_ != nullptr; }
  bool FinishShowing();  // the rest of the countdown skipped, then closed
  bool CloseShowing();   // closed now: valid only if the countdown has run out
  int SecondsLeft() const;

  class Ad;

 private:
  friend class Ad;
  void After(int frames, std::function<void()> task);
  void Load(std::shared_ptr<RewardVideoAdListener> listener);
  void Show(const std::shared_ptr<Ad>& ad);
  void Tick();
  void EnsureTicking();
  std::int64_t NextDueFrame() const;

  struct Task {
    std::int64_t due;
    std::function<void()> run;
  };
  FrameClock* clock_ = nullptr;
  int handle_ = 0;
  std::int64_t frame_ = 0;
  int loads_ = 0;
  std::vector<Task> tasks_;
  std::shared_ptr<Ad> showing_;
  int framesLeft_ = 0;
  LocalAdScreen* screen_ = nullptr;
};

}  // namespace pelto::platform
