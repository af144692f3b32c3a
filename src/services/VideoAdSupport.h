#pragma once
#include <memory>
#include <string>

#include "platform/AdNetwork.h"
#include "services/IAdSupport.h"

namespace pelto {

// Rewarded videos of an ad network: loads one after start-up, shows it when
// asked, and hands a valid reward to the ad manager. The network (the phone's
// SDK or the desktop's local one) outlives the adapter.
class VideoAdSupport : public IAdSupport, public std::enable_shared_from_this<VideoAdSupport> {
 public:
  static constexpr bool callbackOnMainThread = true;  // every listener runs on the main thread
  static constexpr int kImageWidth = 1080;
  static constexpr int kImageHeight = 1920;

  VideoAdSupport(platform::AdNetwork& network, std::string rewardId, std::string userId);

  void Init() override;
  void LoadRewardAd() override;
  void ShowRewardAd() override;
  bool IsRewardLoaded() override { return rewardAd != nullptr; }
  AdState State() const override;

  const std::string AndroidRewardID;  // the rewarded-video slot id
  const std::string UserId;           // the user id the requests carry

  class RewardVideoAdListener;
  class ShownAdListener;
  class RewardAdInteractionListener;
  class RewardAgainAdInteractionListener;
  class AppDownloadListener;

 private:
  platform::AdNative& AdNative();
  void Loaded(std::shared_ptr<platform::RewardVideoAd> ad);
  void LoadFailed() { --loading; }
  void Closed();
  void ShowFailed();

  platform::AdNetwork& network;
  std::shared_ptr<platform::AdNative> adNative;
  std::shared_ptr<platform::RewardVideoAd> rewardAd;
  int loading = 0;  // loads not answered yet
  bool showing = false;
};

}  // namespace pelto
