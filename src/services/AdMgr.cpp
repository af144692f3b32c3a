#include "services/AdMgr.h"

#include "platform/Log.h"
#include "services/ChannelAnalytics.h"

namespace pelto {

AdMgr& AdMgr::Inst() {
  static AdMgr inst;
  return inst;
}

void AdMgr::Init() { platform::Log::Info("AdMgr started"); }

void AdMgr::ShowRewardAd(int type, std::any vars) {
  ChannelAnalytics::Inst().GetAd(type);
  rewardType = type;
  rewardVars = std::move(vars);
  platform::Log::Info("adsupport is null True");
}

}  // namespace pelto
