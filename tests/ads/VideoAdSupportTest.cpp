// The ad adapter against a stand-in network whose answers the test gives by
// hand: the request it builds, the log lines of every callback, and which
// reward arrivals reach the ad manager (only a valid one of the first ad).
#include <gtest/gtest.h>

#include <algorithm>

#include "FreshWorld.h"
#include "platform/Log.h"
#include "services/AdMgr.h"
#include "services/VideoAdSupport.h"

namespace pelto::test {
namespace {
using platform::Log;

// Keeps whatever the adapter hands over, so that a test can call the listeners itself. The two
// interaction listeners sit in separate fields because the adapter must treat their rewards and
// closes differently.
struct FakeAd : platform::RewardVideoAd {
  std::map<std::string, std::string> GetMediaExtraInfo() const override {
    // A std::map iterates in key order, so the joined log line is the same on every run.
    return {{"expireTimestamp", "123"}, {"materialMetaIsFromPreload", "true"}};
  }
  void SetRewardAdInteractionListener(std::shared_ptr<platform::RewardAdInteractionListener> l) override { shown = l; }
  void SetRewardPlayAgainInteractionListener(std::shared_ptr<platform::RewardAdInteractionListener> l) override {
    again = l;
  }
  void SetDownloadListener(std::shared_ptr<platform::AppDownloadListener> l) override { download = l; }
  void ShowRewardVideoAd() override { ++shows; }
  void Dispose() override { disposed = true; }

  std::shared_ptr<platform::RewardAdInteractionListener> shown, again;
  std::shared_ptr<platform::AppDownloadListener> download;
  int shows = 0;
  bool disposed = false;
};

// Records a load and never answers it. Entry i of slots and entry i of listeners belong to the
// same load, and the test decides when that load succeeds or fails.
struct FakeNative : platform::AdNative {
  void LoadRewardVideoAd(const platform::AdSlotRequest& slot,
                         std::shared_ptr<platform::RewardVideoAdListener> listener) override {
    slots.push_back(slot);
    listeners.push_back(listener);
  }
  std::vector<platform::AdSlotRequest> slots;
  std::vector<std::shared_ptr<platform::RewardVideoAdListener>> listeners;
};

struct FakeNetwork : platform::AdNetwork {
  // Only stores the callback: the network counts as started once the test calls done, which lets a
  // test look at the state in between.
  void Init(InitDone d) override { done = std::move(d); }
  std::shared_ptr<platform::AdNative> CreateAdNative() override {
    ++natives;
    return native;
  }
  void RequestPermissionIfNecessary() override { ++permissions; }
  InitDone done;
  // Made together with the network, so tests can read its records whether or not the adapter has
  // fetched it.
  std::shared_ptr<FakeNative> native = std::make_shared<FakeNative>();
  int natives = 0, permissions = 0;
};

// The member order matters: net must be built before ads, whose initializer uses it, and so it
// also outlives ads.
class VideoAdSupportTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetCapture(true); }
  // Empties the whole capture and returns the lines of one level; lines of the other levels are
  // lost with it. A test that needs both Info and Error lines must take the first group before it
  // triggers the second.
  std::vector<std::string> Lines(Log::Level level = Log::Level::Info) {
    std::vector<std::string> out;
    for (auto& l : Log::TakeCaptured())
      if (l.level == level) out.push_back(l.text);
    return out;
  }
  // Started, and its first load answered with `ad`.
  void Load() {
    // Init alone loads nothing. The done call makes the adapter ask for its first ad, which puts a
    // listener at index 0; at(0) throws if that request was not made.
    ads->Init();
    net.done(true, "ok");
    net.native->listeners.at(0)->OnRewardVideoAdLoad(ad);
    // Drops the lines of the start and the load, so each test compares only what it causes itself.
    Lines();
  }
  FreshWorld world;
  FakeNetwork net;
  std::shared_ptr<VideoAdSupport> ads = std::make_shared<VideoAdSupport>(net, "123456789", "user123");
  std::shared_ptr<FakeAd> ad = std::make_shared<FakeAd>();
};

TEST_F(VideoAdSupportTest, StartUpLoadsAnAdWithTheRequestOfTheSettings) {
  ads->Init();
  EXPECT_EQ(ads->State(), AdState::None) << "nothing loads before the network's start";
  net.done(true, "ok");
  EXPECT_EQ(Lines(), std::vector<std::string>{"ad network init success:True message:ok"});
  // Stops the test here if no load was made, because the next line indexes the first slot.
  ASSERT_EQ(net.native->slots.size(), 1u);
  const platform::AdSlotRequest& slot = net.native->slots[0];
  EXPECT_EQ(slot.codeId, "123456789");
  EXPECT_TRUE(slot.supportDeepLink);
  EXPECT_EQ(slot.imageWidth, 1080);
  EXPECT_EQ(slot.imageHeight, 1920);
  EXPECT_EQ(slot.userId, "user123");
  EXPECT_EQ(slot.mediaExtra, "media_extra");
  EXPECT_EQ(slot.orientation, platform::AdSlotRequest::Orientation::Vertical);
  EXPECT_EQ(ads->State(), AdState::Loading);
  // Asked while the first load is still unanswered. The loader is fetched a second time, so the
  // permission count goes from 1 to 2 while the count of loaders made stays at 1.
  ads->LoadRewardAd();
  EXPECT_EQ(net.natives, 1) << "the loader is made once";
  EXPECT_EQ(net.permissions, 2) << "the permissions are asked for at every fetch of the loader";
}

TEST_F(VideoAdSupportTest, ALoadedAdIsLoggedGetsItsListenersAndShowsWhenAsked) {
  ads->Init();
  net.done(true, "ok");
  Lines();
  // A reference into the listener vector, good only until another load is pushed; it is last used
  // before the show, and that show finds a loaded ad.
  auto& answer = net.native->listeners.at(0);
  answer->OnRewardVideoAdLoad(ad);
  answer->OnRewardVideoCached();
  answer->OnRewardVideoCached(ad);
  // Three calls give four lines, because the load writes the ad's extra info first and then its
  // own line. The two overloads of the cached callback differ in their text.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"OnRewardVideoAdLoad info:  expireTimestamp=123,materialMetaIsFromPreload=true",
                                      "OnRewardVideoAdLoad ", "OnRewardVideoCached ",
                                      "OnRewardVideoCached RewardVideoAd ad "}));
  // All three listeners must be attached by the load itself, before any show is asked for.
  EXPECT_TRUE(ad->shown && ad->again && ad->download);
  EXPECT_TRUE(ads->IsRewardLoaded());
  ads->ShowRewardAd();
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(ads->State(), AdState::Showing);
}

TEST_F(VideoAdSupportTest, WithoutAnAdShowingLogsAndLoadsAndAFailedLoadIsLogged) {
  ads->Init();
  net.done(true, "ok");
  Lines();
  // The load from the start is still unanswered, so there is no ad to show. The call logs the
  // error and asks for another load, which becomes index 1.
  ads->ShowRewardAd();
  EXPECT_EQ(Lines(Log::Level::Error), std::vector<std::string>{"请先加载广告"});
  ASSERT_EQ(net.native->listeners.size(), 2u) << "a new load, not a retried show";
  // Answers the second load with a failure. Only the message reaches the log line; the code 3 does
  // not appear in it.
  net.native->listeners[1]->OnError(3, "boom");
  EXPECT_EQ(Lines(Log::Level::Error), std::vector<std::string>{"OnRewardError: boom "});
}

// Three arrivals are tried in turn: a valid one from the second ad, an invalid one from the first,
// and a valid one from the first. RewardFlag is the witness, as it stays set until the ad manager
// grants the reward.
TEST_F(VideoAdSupportTest, OnlyAValidRewardOfTheFirstAdReachesTheAdManager) {
  Load();
  AdMgr& mgr = AdMgr::Inst();
  mgr.RewardFlag = true;
  mgr.rewardType = 0;  // no kind: granting it only logs
  ad->again->OnRewardArrived(true, 1, "x");
  ad->shown->OnRewardArrived(false, 1, "x");
  auto lines = Lines();
  EXPECT_EQ(lines, (std::vector<std::string>{"again OnRewardArrived verify:True rewardType:1 extraInfo:x",
                                             "OnRewardArrived verify:False rewardType:1 extraInfo:x"}));
  EXPECT_TRUE(mgr.RewardFlag) << "neither granted the reward";
  ad->shown->OnRewardArrived(true, 1, "x");
  lines = Lines();
  // Searches for the line instead of comparing the whole list, since the arrival's own line is
  // logged as well. The 0 in the text is the rewardType set above.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "adreward fun: 0"), lines.end());
  EXPECT_FALSE(mgr.RewardFlag);
}

TEST_F(VideoAdSupportTest, TheShownAdsCallbacksLogTheirLines) {
  Load();
  ads->ShowRewardAd();
  // Both listeners get the same five calls, the first ad's in full before the second's, so the ten
  // expected lines fall into two blocks told apart by the word "again".
  for (auto* l : {ad->shown.get(), ad->again.get()}) {
    l->OnAdShow();
    l->OnAdVideoBarClick();
    l->OnSkippedVideo();
    l->OnVideoComplete();
    l->OnRewardVerify(true, 2, "gem");
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"rewardVideoAd show", "rewardVideoAd bar click", "rewardVideoAd skip ",
                                               "rewardVideoAd complete ", "rewardVideoAd verify:True amount:2 name:gem",
                                               "again rewardVideoAd show", "again rewardVideoAd bar click",
                                               "again rewardVideoAd skip", "again rewardVideoAd complete",
                                               "again rewardVideoAd verify:True amount:2 name:gem"}));
  // Comes before the first ad's close on purpose: the state must still be Showing afterwards,
  // which could not be told once the real close has started a new load.
  ad->again->OnAdClose();
  EXPECT_TRUE(Lines().empty()) << "the second ad's close does nothing";
  EXPECT_EQ(ads->State(), AdState::Showing);
  ad->again->OnVideoError();
  EXPECT_EQ(Lines(Log::Level::Error), std::vector<std::string>{"again rewardVideoAd error"});
  // This is the close that ends the cycle: it logs, disposes of the ad and requests the next one.
  // Only the first line is compared, so lines from the new load do not matter.
  ad->shown->OnAdClose();
  EXPECT_EQ(Lines().at(0), "rewardVideoAd close ");
  EXPECT_TRUE(ad->disposed);
  EXPECT_EQ(ads->State(), AdState::Loading) << "the next ad loads after a close";
}

TEST_F(VideoAdSupportTest, DownloadsAreLogged) {
  Load();
  auto& d = *ad->download;
  // Five calls, four lines: the idle callback logs nothing.
  d.OnIdle();
  d.OnDownloadActive(10, 5, "f", "a");
  d.OnDownloadPaused(10, 5, "f", "a");
  d.OnDownloadFinished(10, "f", "a");
  d.OnInstalled("f", "a");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"下载中，点击下载区域暂停 ", "下载暂停，点击下载区域继续 ", "下载完成 ",
                                               "安装完成，点击下载区域打开  "}));
  // A failure is logged as Error, so it is called only after the Info lines have been taken and
  // compared.
  d.OnDownloadFailed(10, 5, "f", "a");
  EXPECT_EQ(Lines(Log::Level::Error), std::vector<std::string>{"下载失败，点击下载区域重新下载 "});
}

}  // namespace
}  // namespace pelto::test
