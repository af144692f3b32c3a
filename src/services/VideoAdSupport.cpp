/*
 * Keeps a rewarded video ready for the ad manager and reports how its showing ended. Init leads to
 * the first LoadRewardAd; the load's listener passes the ad to Loaded, which attaches the screen
 * listeners and stores it for ShowRewardAd. Those listeners then report a valid reward to AdMgr
 * and a close or error to Closed, which frees the ad and sees that another is loading. The
 * listeners and the init callback hold the adapter weakly, so it must be owned by a shared_ptr
 * before Init and late answers do nothing once it is gone.
 */
#include "services/VideoAdSupport.h"

#include "platform/Log.h"
#include "services/AdMgr.h"

namespace pelto {
namespace {
using platform::Log;

// Flags read as the network's own log lines write them.
std::string Flag(bool b) { return b ? "True" : "False"; }

// A missing key reads as empty text, so the log line is written whatever extra information the ad
// carries.
std::string Value(const std::map<std::string, std::string>& m, const char* key) {
  auto it = m.find(key);
  return it == m.end() ? "" : it->second;
}
}  // namespace

const char* AdStateName(AdState s) {
  switch (s) {
    case AdState::Loading: return "loading";
    case AdState::Loaded: return "loaded";
    case AdState::Showing: return "showing";
    // None leaves the switch for the shared return, which also serves a value outside the enum.
    case AdState::None: break;
  }
  return "none";
}

// The answer to a load.
class VideoAdSupport::RewardVideoAdListener : public platform::RewardVideoAdListener {
 public:
  explicit RewardVideoAdListener(std::weak_ptr<VideoAdSupport> owner) : owner(std::move(owner)) {}
  void OnError(int code, const std::string& message) override {
    Log::Error("OnRewardError: " + message + " ");
    if (auto o = owner.lock()) o->LoadFailed();
  }
  void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override {
    if (!ad) return;
    auto extra = ad->GetMediaExtraInfo();
    Log::Info("OnRewardVideoAdLoad info:  expireTimestamp=" + Value(extra, "expireTimestamp") +
              ",materialMetaIsFromPreload=" + Value(extra, "materialMetaIsFromPreload"));
    Log::Info("OnRewardVideoAdLoad ");
    if (auto o = owner.lock()) o->Loaded(std::move(ad));
  }
  void OnExpressRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd>) override {}
  void OnRewardVideoCached() override { Log::Info("OnRewardVideoCached "); }
  void OnRewardVideoCached(std::shared_ptr<platform::RewardVideoAd>) override {
    Log::Info("OnRewardVideoCached RewardVideoAd ad ");
  }

 private:
  std::weak_ptr<VideoAdSupport> owner;
};

// The log lines of an ad on screen, the same for the first ad and the
// network's second one ("again "), whose lines have no trailing blank.
class VideoAdSupport::ShownAdListener : public platform::RewardAdInteractionListener {
 public:
  ShownAdListener(std::weak_ptr<VideoAdSupport> owner, std::string prefix, std::string tail)
      : owner(std::move(owner)), prefix(std::move(prefix)), tail(std::move(tail)) {}
  void OnAdShow() override { Log::Info(prefix + "rewardVideoAd show"); }
  void OnAdVideoBarClick() override { Log::Info(prefix + "rewardVideoAd bar click"); }
  void OnSkippedVideo() override { Log::Info(prefix + "rewardVideoAd skip" + tail); }
  void OnVideoComplete() override { Log::Info(prefix + "rewardVideoAd complete" + tail); }
  void OnVideoError() override { Log::Error(prefix + "rewardVideoAd error" + tail); }
  void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override {
    Log::Info(prefix + "rewardVideoAd verify:" + Flag(rewardVerify) + " amount:" + std::to_string(rewardAmount) +
              " name:" + rewardName);
  }
  void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) override {
    Log::Info(prefix + "OnRewardArrived verify:" + Flag(isRewardValid) + " rewardType:" + std::to_string(rewardType) +
              " extraInfo:" + extraInfo);
  }

 protected:
  std::weak_ptr<VideoAdSupport> owner;

 private:
  std::string prefix, tail;
};

// The ad on screen: its close frees it, a valid reward goes to the ad manager.
class VideoAdSupport::RewardAdInteractionListener : public ShownAdListener {
 public:
  explicit RewardAdInteractionListener(std::weak_ptr<VideoAdSupport> owner) : ShownAdListener(owner, "", " ") {}
  void OnAdClose() override {
    Log::Info("rewardVideoAd close ");
    if (auto o = owner.lock()) o->Closed();
  }
  void OnVideoError() override {
    ShownAdListener::OnVideoError();
    if (auto o = owner.lock()) o->ShowFailed();
  }
  void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) override {
    ShownAdListener::OnRewardArrived(isRewardValid, rewardType, extraInfo);
    // An invalid reward is only logged and leaves the request waiting; the close of the ad then
    // ends it as not granted.
    if (isRewardValid) AdMgr::Inst().Rewarded();
  }
};

// The network's optional second ad: logged, it grants nothing.
class VideoAdSupport::RewardAgainAdInteractionListener : public ShownAdListener {
 public:
  explicit RewardAgainAdInteractionListener(std::weak_ptr<VideoAdSupport> owner)
      : ShownAdListener(owner, "again ", "") {}
};

class VideoAdSupport::AppDownloadListener : public platform::AppDownloadListener {
 public:
  void OnDownloadActive(long, long, const std::string&, const std::string&) override {
    Log::Info("下载中，点击下载区域暂停 ");
  }
  void OnDownloadPaused(long, long, const std::string&, const std::string&) override {
    Log::Info("下载暂停，点击下载区域继续 ");
  }
  void OnDownloadFailed(long, long, const std::string&, const std::string&) override {
    Log::Error("下载失败，点击下载区域重新下载 ");
  }
  void OnDownloadFinished(long, const std::string&, const std::string&) override { Log::Info("下载完成 "); }
  void OnInstalled(const std::string&, const std::string&) override { Log::Info("安装完成，点击下载区域打开  "); }
};

VideoAdSupport::VideoAdSupport(platform::AdNetwork& network, std::string rewardId, std::string userId)
    : AndroidRewardID(std::move(rewardId)), UserId(std::move(userId)), network(network) {}

void VideoAdSupport::Init() {
  std::weak_ptr<VideoAdSupport> self = weak_from_this();
  network.Init([self](bool success, const std::string& message) {
    Log::Info("ad network init success:" + Flag(success) + " message:" + message);
    if (auto o = self.lock()) o->LoadRewardAd();
  });
}

platform::AdNative& VideoAdSupport::AdNative() {
  // Permission is asked for on each call and before the first AdNative is created; the created
  // object is kept for later loads.
  network.RequestPermissionIfNecessary();
  if (!adNative) adNative = network.CreateAdNative();
  return *adNative;
}

void VideoAdSupport::LoadRewardAd() {
  // The ad in hand is given up before the new request, so IsRewardLoaded answers false from here
  // until Loaded stores an ad.
  if (rewardAd) rewardAd->Dispose();
  rewardAd.reset();
  platform::AdSlotRequest slot;
  slot.codeId = AndroidRewardID;
  slot.supportDeepLink = true;
  slot.imageWidth = kImageWidth;
  slot.imageHeight = kImageHeight;
  slot.userId = UserId;
  slot.mediaExtra = "media_extra";
  slot.orientation = platform::AdSlotRequest::Orientation::Vertical;
  // Counted before the call, because a network may answer inside it: the count then goes from 0 to
  // 1 and back to 0, where counting afterwards would pass through -1.
  ++loading;
  AdNative().LoadRewardVideoAd(slot, std::make_shared<RewardVideoAdListener>(weak_from_this()));
}

void VideoAdSupport::Loaded(std::shared_ptr<platform::RewardVideoAd> ad) {
  --loading;
  // The listeners are attached before the ad is stored, so an ad that ShowRewardAd can reach
  // already reports its close and reward. They get a weak pointer because the adapter owns the ad;
  // a strong one could keep the two alive through each other.
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(weak_from_this()));
  ad->SetRewardPlayAgainInteractionListener(std::make_shared<RewardAgainAdInteractionListener>(weak_from_this()));
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>());
  rewardAd = std::move(ad);
}

// Without an ad the request is not retried: the player presses again.
void VideoAdSupport::ShowRewardAd() {
  // This press only starts a load. AdMgr ends the request itself, having seen before the call that
  // no ad was loaded.
  if (!rewardAd) {
    Log::Error("请先加载广告");
    LoadRewardAd();
    return;
  }
  // Set before the show call, because ShowFailed ignores errors while this is false; an error
  // raised during the call would otherwise leave the request waiting.
  showing = true;
  rewardAd->ShowRewardVideoAd();
}

// The ad is gone; the next one loads unless a reward already asked for it.
void VideoAdSupport::Closed() {
  showing = false;
  if (rewardAd) rewardAd->Dispose();
  rewardAd.reset();
  // The manager hears of the close after the ad is cleared, so code it runs no longer sees the
  // finished ad as loaded or showing. If the reward has already arrived, its flag is down and this
  // call does nothing.
  AdMgr::Inst().Closed();
  // A reward has asked for the next ad through AdMgr::LoadReward; while that load is unanswered
  // the count is 1 and no second one starts. A close without a reward normally finds 0 and loads
  // here.
  if (loading == 0) LoadRewardAd();
}

// An ad that could not play ends its request as a close would.
void VideoAdSupport::ShowFailed() {
  // Errors that come while no ad is showing are dropped, so a second error for the same ad does
  // not close it again.
  if (!showing) return;
  Closed();
}

AdState VideoAdSupport::State() const {
  // The order matters: an ad on screen is still held in rewardAd, so testing that first would
  // report it as loaded.
  if (showing) return AdState::Showing;
  if (rewardAd) return AdState::Loaded;
  return loading > 0 ? AdState::Loading : AdState::None;
}

}  // namespace pelto
