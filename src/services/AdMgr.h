#pragma once
#include <any>

namespace pelto {

// Rewarded video ads. The desktop build has no ad network: no ad is ever
// loaded, so ShowRewardAd grants nothing until an adapter exists.
class AdMgr {
 public:
  static AdMgr& Inst();  // the current world's
  void Init();
  void ShowRewardAd(int type, std::any vars = {});
  bool IsRewardLoaded() const { return false; }
  void LoadReward() {}

  int rewardType = 0;
  std::any rewardVars;
};

}  // namespace pelto
