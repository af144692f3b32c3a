/*
 * Plays reward ads without a network, timed by the frames of the game's clock. Init and loads
 * become tasks due some frames ahead; Tick, called by the clock, advances the network's own frame
 * count, runs the tasks due and then counts down the ad on screen. An ad given to a load's
 * listener comes back through Show, which lets one play at a time, and leaves through
 * CloseShowing, which reports the outcome.
 */
#include "platform/LocalAdNetwork.h"

#include <algorithm>

#include "platform/FrameClock.h"
#include "platform/GameWorld.h"

namespace pelto::platform {
namespace {
constexpr int kFramesPerSecond = 60;

// Made-up sponsors, taken in turn.
const LocalAdScreen::Creative kCreatives[] = {
    {"Lantern Tea", "Brewed for long nights in the deep."},
    {"Cobble & Co. Boots", "Walk every layer in comfort."},
};
}  // namespace

// Must be owned by a shared_ptr: showing hands one to the network, which keeps the ad alive while
// it plays. The network is held by plain reference and must outlive any call to show the ad.
class LocalAdNetwork::Ad : public RewardVideoAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(LocalAdNetwork& net, std::map<std::string, std::string> extra, LocalAdScreen::Creative creative)
      : net_(net), extra_(std::move(extra)), creative_(std::move(creative)) {}

  std::map<std::string, std::string> GetMediaExtraInfo() const override { return extra_; }
  void SetRewardAdInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) override { shown_ = l; }
  void SetRewardPlayAgainInteractionListener(std::shared_ptr<RewardAdInteractionListener> l) override { again_ = l; }
  void SetDownloadListener(std::shared_ptr<AppDownloadListener> l) override { download_ = l; }
  void ShowRewardVideoAd() override { net_.Show(shared_from_this()); }
  void Dispose() override { disposed_ = true; }

  bool disposed_ = false;
  bool played_ = false;
  std::shared_ptr<RewardAdInteractionListener> shown_;
  const LocalAdScreen::Creative& Creative() const { return creative_; }

 private:
  LocalAdNetwork& net_;
  std::map<std::string, std::string> extra_;
  LocalAdScreen::Creative creative_;
  std::shared_ptr<RewardAdInteractionListener> again_;  // the local network plays no second ad
  std::shared_ptr<AppDownloadListener> download_;       // nor offers apps
};

namespace {
class LocalAdNative : public AdNative {
 public:
  explicit LocalAdNative(std::function<void(std::shared_ptr<RewardVideoAdListener>)> load) : load_(std::move(load)) {}
  void LoadRewardVideoAd(const AdSlotRequest& slot, std::shared_ptr<RewardVideoAdListener> listener) override {
    if (slot.codeId.empty()) {
      if (listener) listener->OnError(40001, "no ad slot id in the request");
      return;
    }
    load_(std::move(listener));
  }

 private:
  std::function<void(std::shared_ptr<RewardVideoAdListener>)> load_;
};
}  // namespace

LocalAdNetwork& LocalAdNetwork::Inst() { return WorldLocal<LocalAdNetwork>(); }

// The clock is fetched first, so it outlives the network.
LocalAdNetwork::LocalAdNetwork() : clock_(&FrameClock::Inst()) {}

LocalAdNetwork::~LocalAdNetwork() {
  if (handle_) clock_->RemoveFrameCallback(handle_);
}

// Frames with no task due and no countdown running may be jumped over; the
// network's own count moves on by the frames jumped.
void LocalAdNetwork::EnsureTicking() {
  // The clock may have dropped the callback while the handle stayed set, so the clock is asked
  // too.
  if (handle_ && clock_->HasFrameCallback(handle_)) return;
  handle_ = clock_->AddFrameCallback([this] { Tick(); }, [this] { return NextDueFrame(); },
                                     [this](std::int64_t frames) { frame_ += frames; });
}

std::int64_t LocalAdNetwork::NextDueFrame() const {
  if (showing_ && framesLeft_ > 0) return clock_->FrameCount() + 1;
  std::int64_t due = FrameClock::kNever;
  for (const Task& t : tasks_) due = std::min(due, t.due);
  // Tasks are due in the network's own count, which may differ from the clock's, so only the
  // distance carries over: due 145 at own frame 100, with the clock at 500, gives 545.
  return due == FrameClock::kNever ? due : clock_->FrameCount() + (due - frame_);
}

void LocalAdNetwork::After(int frames, std::function<void()> task) {
  EnsureTicking();
  tasks_.push_back({frame_ + frames, std::move(task)});
}

void LocalAdNetwork::Init(InitDone done) {
  After(kInitFrames, [done = std::move(done)] {
    if (done) done(true, "local ad network ready");
  });
}

std::shared_ptr<AdNative> LocalAdNetwork::CreateAdNative() {
  return std::make_shared<LocalAdNative>([this](std::shared_ptr<RewardVideoAdListener> l) { Load(std::move(l)); });
}

void LocalAdNetwork::Load(std::shared_ptr<RewardVideoAdListener> listener) {
  const LocalAdScreen::Creative& creative = kCreatives[loads_++ % std::size(kCreatives)];
  After(kLoadFrames, [this, listener, creative] {
    // Time is counted in frames, not read from the system: frame 90 is 1500 ms, so that ad expires
    // at 1801500.
    const std::int64_t nowMs = frame_ * 1000 / kFramesPerSecond;
    auto ad =
        std::make_shared<Ad>(*this,
                             std::map<std::string, std::string>{{"expireTimestamp", std::to_string(nowMs + kExpireMs)},
                                                                {"materialMetaIsFromPreload", "false"}},
                             creative);
    if (!listener) return;
    listener->OnRewardVideoAdLoad(ad);
    listener->OnRewardVideoCached(ad);
  });
}

void LocalAdNetwork::Show(const std::shared_ptr<Ad>& ad) {
  auto listener = ad->shown_;
  if (ad->disposed_ || ad->played_ || showing_) {
    if (listener) listener->OnVideoError();
    return;
  }
  EnsureTicking();
  ad->played_ = true;
  showing_ = ad;
  framesLeft_ = kWatchFrames;
  if (screen_) {
    screen_->Open(
        ad->Creative(), [this] { CloseShowing(); },
        [listener] {
          if (listener) listener->OnAdVideoBarClick();
        });
    screen_->SetSecondsLeft(SecondsLeft());
  }
  if (listener) listener->OnAdShow();
}

// Rounds up, so 0 appears only when the countdown is over: 300 frames give 5, 241 still 5, 240
// give 4, 1 gives 1.
int LocalAdNetwork::SecondsLeft() const { return (framesLeft_ + kFramesPerSecond - 1) / kFramesPerSecond; }

void LocalAdNetwork::Tick() {
  ++frame_;
  // Due tasks leave the list before they run, as a task may call After and grow it. The stable
  // partition keeps tasks due together in the order they were added.
  auto due = std::stable_partition(tasks_.begin(), tasks_.end(), [this](const Task& t) { return t.due > frame_; });
  std::vector<Task> now(std::make_move_iterator(due), std::make_move_iterator(tasks_.end()));
  tasks_.erase(due, tasks_.end());
  for (Task& t : now) t.run();
  // A finished ad stays on screen until it is closed; the zero check keeps its completion from
  // being reported again on later frames.
  if (!showing_ || framesLeft_ == 0) return;
  const int before = SecondsLeft();
  --framesLeft_;
  if (screen_ && SecondsLeft() != before) screen_->SetSecondsLeft(SecondsLeft());
  if (framesLeft_ == 0 && showing_->shown_) showing_->shown_->OnVideoComplete();
}

bool LocalAdNetwork::FinishShowing() {
  if (!showing_) return false;
  // Zeroed before the close, which reads the count to decide whether the reward is valid. An ad
  // already watched to the end skips this, as Tick has reported its completion.
  if (framesLeft_ > 0) {
    framesLeft_ = 0;
    if (screen_) screen_->SetSecondsLeft(0);
    if (showing_->shown_) showing_->shown_->OnVideoComplete();
  }
  return CloseShowing();
}

bool LocalAdNetwork::CloseShowing() {
  if (!showing_) return false;
  // Taken off before the screen and the listener are called: if either closes again, that call
  // finds nothing showing and returns false.
  std::shared_ptr<Ad> ad = std::move(showing_);
  showing_.reset();
  // Both values are read before the count is cleared: closing with 120 frames left reports 180 of
  // 300 and an invalid reward, after OnSkippedVideo.
  const bool watched = framesLeft_ == 0;
  const int watchedFrames = kWatchFrames - framesLeft_;
  framesLeft_ = 0;
  if (screen_) screen_->Close();
  // Kept here: a listener may dispose the ad or drop its hold on it.
  std::shared_ptr<RewardAdInteractionListener> l = ad->shown_;
  if (!l) return true;
  if (!watched) l->OnSkippedVideo();
  l->OnRewardVerify(watched, watched ? 1 : 0, "reward");
  l->OnRewardArrived(watched, 0,
                     "watched " + std::to_string(watchedFrames) + " of " + std::to_string(kWatchFrames) + " frames");
  l->OnAdClose();
  return true;
}

}  // namespace pelto::platform
