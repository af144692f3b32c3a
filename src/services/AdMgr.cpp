#include "services/AdMgr.h"

#include <string>

#include "battle/RunFlow.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "services/AdConst.h"
#include "services/ChannelAnalytics.h"

namespace pelto {

AdMgr& AdMgr::Inst() { return WorldLocal<AdMgr>(); }

void AdMgr::Init() { platform::Log::Info("AdMgr started"); }

void AdMgr::ShowRewardAd(int type, std::any vars) {
  ChannelAnalytics::Inst().GetAd(type);
  rewardType = type;
  rewardVars = std::move(vars);
  showing = true;
  if (standIn) return;
  platform::Log::Info("adsupport is null True");
  Closed();
}

void AdMgr::Rewarded() {
  if (!showing) return;
  showing = false;
  platform::Log::Info("adreward fun: " + std::to_string(rewardType));
  if (rewardType == AdConst::Reborn) {
    RunFlow::Revive();
    return;
  }
  platform::Log::Info("ad reward " + std::to_string(rewardType) + " is not granted in this build");
}

void AdMgr::Closed() {
  if (!showing) return;
  showing = false;
  // Only the rebirth offer would otherwise leave the player with no screen.
  if (rewardType == AdConst::Reborn) RunFlow::RebornAdClosed();
}

}  // namespace pelto
