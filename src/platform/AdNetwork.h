#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pelto::platform {

// What a rewarded-video ad network offers the game: start-up, an ad loader,
// the loaded ad and the listeners it reports through. The desktop build has
// LocalAdNetwork; a phone build installs an adapter of its network's SDK. Every
// callback comes on the main thread, from a frame.

struct AdSlotRequest {
  enum class Orientation { Vertical, Horizontal };
  std::string codeId;  // the rewarded-video slot
  bool supportDeepLink = false;
  int imageWidth = 0;
  int imageHeight = 0;
  std::string userId;
  std::string mediaExtra;
  Orientation orientation = Orientation::Vertical;
};

// The ad on screen.
class RewardAdInteractionListener {
 public:
  virtual ~RewardAdInteractionListener() = default;
  virtual void OnAdShow() {}
  virtual void OnAdVideoBarClick() {}
  virtual void OnAdClose() {}
  virtual void OnVideoComplete() {}
  virtual void OnVideoError() {}
  virtual void OnSkippedVideo() {}
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) {}
  // The reward is the player's only when `isRewardValid`.
  virtual void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) {}
};

// The app an ad offers for download.
class AppDownloadListener {
 public:
  virtual ~AppDownloadListener() = default;
  virtual void OnIdle() {}
  virtual void OnDownloadActive(long total, long current, const std::string& fileName, const std::string& appName) {}
  virtual void OnDownloadPaused(long total, long current, const std::string& fileName, const std::string& appName) {}
  virtual void OnDownloadFailed(long total, long current, const std::string& fileName, const std::string& appName) {}
  virtual void OnDownloadFinished(long total, const std::string& fileName, const std::string& appName) {}
  virtual void OnInstalled(const std::string& fileName, const std::string& appName) {}
};

// A loaded rewarded video.
class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  virtual std::map<std::string, std::string> GetMediaExtraInfo() const = 0;
  virtual void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) = 0;
  // The network's optional second ad after the first.
  virtual void SetRewardPlayAgainInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) = 0;
  virtual void SetDownloadListener(std::shared_ptr<AppDownloadListener> l) = 0;
  virtual void ShowRewardVideoAd() = 0;
  // Frees the ad; it cannot be shown any more. An ad on screen still reports
  // to the end (its close).
  virtual void Dispose() = 0;
};

// The answer to one load.
class RewardVideoAdListener {
 public:
  virtual ~RewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) {}
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {}
  virtual void OnExpressRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) {}
  virtual void OnRewardVideoCached() {}
  virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) {}
};

class AdNative {
 public:
  virtual ~AdNative() = default;
  virtual void LoadRewardVideoAd(const AdSlotRequest& slot, std::shared_ptr<RewardVideoAdListener> listener) = 0;
};

class AdNetwork {
 public:
  using InitDone = std::function<void(bool success, const std::string& message)>;
  virtual ~AdNetwork() = default;
  virtual void Init(InitDone done) = 0;
  virtual std::shared_ptr<AdNative> CreateAdNative() = 0;
  // The permissions a phone asks for before loading; nothing on a desktop.
  virtual void RequestPermissionIfNecessary() = 0;
};

}  // namespace pelto::platform
