#pragma once
#include <any>
#include <memory>

#include "services/IAdSupport.h"

namespace pelto {
namespace platform {
class AdNetwork;
}

// Rewarded video ads: the screens ask for an ad of a reward kind (AdConst);
// when the network reports the reward, it is granted here (AdRewardFuns).
// Which network serves comes from the preference "Pelto_AdNetwork": "local"
// (the desktop's own, the default), "none" (NoAd) or "sdk" (the network a
// phone build installs in SdkNetwork before start-up).
class AdMgr {
 public:
  static AdMgr& Inst();  // the current world's

  static constexpr const char* kNetworkKey = "Pelto_AdNetwork";
  static constexpr const char* kDefaultNetwork = "local";
  // The rewarded-video slot id and the user id of the requests: preferences,
  // these defaults when unset.
  static constexpr const char* kRewardIdKey = "Pelto_AdRewardId";
  static constexpr const char* kDefaultRewardId = "945000001";
  static constexpr const char* kUserIdKey = "Pelto_AdUserId";
  static constexpr const char* kDefaultUserId = "user123";

  void Init();
  void ShowRewardAd(int type, std::any vars = {});
  // The network's valid reward for the request waiting.
  void Rewarded();
  // The ad left the screen; a request still waiting ended without its reward.
  void Closed();
  bool IsRewardLoaded();
  void LoadReward();
  AdState State() const { return adsupport ? adsupport->State() : AdState::None; }

  bool RewardFlag = false;  // a request waits for its reward
  int rewardType = 0;
  std::any rewardVars;
  platform::AdNetwork* SdkNetwork = nullptr;

 private:
  void EndUnrewarded(bool shown);
  std::shared_ptr<IAdSupport> adsupport;
};

}  // namespace pelto
