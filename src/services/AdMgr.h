#pragma once
#include <any>

namespace pelto {

// Rewarded video ads. The desktop build has no ad network: no ad is ever
// loaded, so a request ends at once as an ad closed without its reward.
// What each kind grants, or does when closed unwatched, is below.
class AdMgr {
 public:
  static AdMgr& Inst();  // the current world's
  void Init();
  void ShowRewardAd(int type, std::any vars = {});
  bool IsRewardLoaded() const { return false; }
  void LoadReward() {}

  // The ad network's answers about the ad on screen: watched to its reward,
  // or closed without it. Nothing when no ad is on screen.
  void Rewarded();
  void Closed();
  bool Showing() const { return showing; }

  // Test hook until an ad network adapter exists: a requested ad stays on
  // screen until Rewarded or Closed is called.
  void SetStandIn(bool on) { standIn = on; }

  int rewardType = 0;
  std::any rewardVars;

 private:
  bool showing = false;
  bool standIn = false;
};

}  // namespace pelto
