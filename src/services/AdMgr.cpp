#include "services/AdMgr.h"

#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "services/ChannelAnalytics.h"

namespace pelto {

AdMgr& AdMgr::Inst() { return WorldLocal<AdMgr>(); }

void AdMgr::Init() { platform::Log::Info("AdMgr started"); }

void AdMgr::ShowRewardAd(int type, std::any vars) {
  ChannelAnalytics::Inst().GetAd(type);
  rewardType = type;
  rewardVars = std::move(vars);
  platform::Log::Info("adsupport is null True");
}

}  // namespace pelto
