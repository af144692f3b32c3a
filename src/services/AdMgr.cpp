/*
 * Carries a reward request from the screens to the ad adapter and ends it as granted or not
 * granted. ShowRewardAd stores the kind and payload and raises RewardFlag; the network's answer
 * comes back through Rewarded or Closed, and whichever finds the flag up lowers it, so the same
 * request is not ended twice. Until Init has created the adapter, a request ends at once as not
 * ready.
 */
#include "services/AdMgr.h"

#include <string>

#include "items/ElementData.h"
#include "platform/GameWorld.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "services/AdRewardFuns.h"
#include "services/ChannelAnalytics.h"
#include "services/NoAd.h"
#include "services/VideoAdSupport.h"
#include "ui/screens/AdOverlay.h"

namespace pelto {
namespace {
using platform::Log;

// What a request's payload says in the log.
std::string VarsText(const std::any& vars) {
  if (const auto* ele = std::any_cast<WorldPtr<ElementData>>(&vars); ele && *ele)
    return "ElementData " + (*ele)->Uid + " id " + std::to_string((*ele)->UnitId);
  return vars.type().name();
}

// Null stands for an unknown name and also for "sdk" with no network installed; Init logs either
// case and falls back to NoAd.
platform::AdNetwork* NetworkOf(const std::string& which, platform::AdNetwork* sdk) {
  if (which == "sdk") return sdk;
  if (which != "local") return nullptr;
  platform::LocalAdNetwork& local = platform::LocalAdNetwork::Inst();
  local.SetScreen(&AdOverlay::Inst());
  return &local;
}
}  // namespace

AdMgr& AdMgr::Inst() { return WorldLocal<AdMgr>(); }

void AdMgr::Init() {
  platform::Prefs& prefs = platform::Prefs::Inst();
  const std::string which = prefs.GetString(kNetworkKey, kDefaultNetwork);
  platform::AdNetwork* network = which == "none" ? nullptr : NetworkOf(which, SdkNetwork);
  if (!network && which != "none") Log::Error("ad network \"" + which + "\" is not in this build: no ads");
  if (network)
    adsupport = std::make_shared<VideoAdSupport>(*network, prefs.GetString(kRewardIdKey, kDefaultRewardId),
                                                 prefs.GetString(kUserIdKey, kDefaultUserId));
  else adsupport = std::make_shared<NoAd>();
  adsupport->Init();
}

void AdMgr::ShowRewardAd(int type, std::any vars) {
  ChannelAnalytics::Inst().GetAd(type);
  rewardType = type;
  rewardVars = std::move(vars);
  RewardFlag = true;
  Log::Info(std::string("adsupport is null") + (adsupport ? "False" : "True"));
  if (!adsupport) return EndUnrewarded(false);
  // Read before the show call, which may itself change the answer: without an ad in hand
  // VideoAdSupport starts a load there.
  const bool loaded = adsupport->IsRewardLoaded();
  adsupport->ShowRewardAd();
  if (!loaded) EndUnrewarded(false);
}

void AdMgr::Rewarded() {
  if (!RewardFlag) {
    Log::Error("adreward with no request waiting: nothing granted");
    return;
  }
  // Lowered before the grant, so the close that follows a rewarded video finds no request waiting
  // and shows no tip about a missed reward.
  RewardFlag = false;
  Log::Info("adreward fun: " + std::to_string(rewardType));
  if (rewardVars.has_value()) Log::Info("RewardVars: " + VarsText(rewardVars));
  ChannelAnalytics::Inst().RewardAd(rewardType);
  AdRewardFuns::Grant(rewardType, rewardVars);
  LoadReward();
}

void AdMgr::Closed() {
  if (RewardFlag) EndUnrewarded(true);
}

void AdMgr::EndUnrewarded(bool shown) {
  RewardFlag = false;
  AdRewardFuns::NotGranted(rewardType, shown);
}

bool AdMgr::IsRewardLoaded() { return adsupport && adsupport->IsRewardLoaded(); }

void AdMgr::LoadReward() {
  if (adsupport) adsupport->LoadRewardAd();
}

}  // namespace pelto
