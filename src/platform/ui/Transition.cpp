/*
 * Plays keyframed property changes on an owner component and its children. The constructor sorts
 * the keyframes and groups them into tracks; Play registers a timer whose Update advances the
 * clock, fires the label hooks just passed and has ApplyAt write the tracks' values. The last pass
 * ends in Finish, which removes the timer and then runs the completion callback. SetOwner must
 * come before Play, since without an owner no target is found and nothing is written.
 */
#include "platform/ui/Transition.h"

#include <algorithm>
#include <map>

#include "platform/Log.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/Timers.h"

namespace pelto::ui {

namespace {
constexpr float kEps = 1e-5f;
}

Transition::Transition(std::string n, std::vector<TransitionItem> items)
    : name(std::move(n)), items_(std::move(items)) {
  // Stable, so keyframes that share a time keep their given order and ApplyAt lets the later one
  // win. Must run before BuildTracks, which stores indexes into the sorted list.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const TransitionItem& a, const TransitionItem& b) { return a.time < b.time; });
  for (auto& it : items_) total_ = std::max(total_, it.time);
  BuildTracks();
}

Transition::~Transition() {
  // The timer's lambda holds `this`, so the timer must go when the object does; handle 0 means
  // there is none.
  if (timerHandle_) Timers::Inst().Remove(timerHandle_);
}

void Transition::BuildTracks() {
  std::map<std::pair<std::string, int>, int> index;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    auto key = std::make_pair(items_[i].target, static_cast<int>(items_[i].prop));
    // A new pair of target and property takes the next track number: XY and Alpha items of one
    // child make two tracks.
    auto [it, fresh] = index.try_emplace(key, static_cast<int>(tracks_.size()));
    if (fresh) tracks_.emplace_back();
    tracks_[it->second].keys.push_back(i);
  }
}

void Transition::Play(std::function<void()> onComplete) { Play(1, 0, std::move(onComplete)); }

void Transition::Play(int times, float delay, std::function<void()> onComplete) {
  if (playing_) Stop(false, false);
  // A count of 0 plays once; a negative count or kForever becomes -1, which Update never counts
  // down.
  timesLeft_ = (times < 0 || times == kForever) ? -1 : std::max(1, times);
  time_ = 0;
  delay_ = delay;
  onComplete_ = std::move(onComplete);
  playing_ = true;
  for (auto& t : tracks_) t.lastStatic = -1;
  timerHandle_ = Timers::Inst().AddUpdate([this] { Update(Timers::Inst().DeltaTime()); });
  if (delay_ <= kEps) {
    ApplyAt(0);
    FireHooks(-1, 0);
  }
}

void Transition::Update(float dt) {
  if (!playing_) return;
  if (delay_ > kEps) {
    delay_ -= dt;
    if (delay_ > kEps) return;
    // The rest of the frame counts as play time: with 0.05 s of delay left, a 0.08 s frame starts
    // the clock with 0.03 s.
    dt = -delay_;
    delay_ = 0;
    ApplyAt(0);
    FireHooks(-1, 0);
  }
  float prev = time_;
  time_ += dt * timeScale_;
  FireHooks(prev, time_);
  if (time_ < total_ - kEps) {
    ApplyAt(time_);
    return;
  }
  if (timesLeft_ < 0 || --timesLeft_ > 0) {
    ApplyAt(total_);
    // Carries the overshoot into the next pass, so a 1 s transition that reached 1.02 goes on from
    // 0.02.
    time_ = total_ > kEps ? time_ - total_ : 0;
    for (auto& t : tracks_) t.lastStatic = -1;
    ApplyAt(time_);
    FireHooks(-1, time_);
    return;
  }
  ApplyAt(total_);
  Finish(true);  // may destroy this transition: nothing after it
}

void Transition::Stop(bool setToComplete, bool processCallback) {
  if (!playing_) return;
  if (setToComplete) {
    for (auto& t : tracks_) t.lastStatic = -1;
    ApplyAt(total_);
  }
  Finish(processCallback);
}

void Transition::Finish(bool runCallback) {
  playing_ = false;
  if (timerHandle_) Timers::Inst().Remove(timerHandle_);
  timerHandle_ = 0;
  // The callback is moved out and the state cleared first, so it may call Play again or destroy
  // this transition; no member is touched after it.
  auto cb = std::move(onComplete_);
  onComplete_ = nullptr;
  if (runCallback && cb) cb();
}

GObject* Transition::TargetOf(const TransitionItem& item) const {
  if (!owner_) return nullptr;
  if (item.target.empty() || item.prop == TransitionProp::Page) return owner_;
  return owner_->FindChild(item.target);
}

void Transition::ApplyItemValue(GObject& obj, const TransitionItem& item, const std::array<float, 4>& v) {
  switch (item.prop) {
    case TransitionProp::XY: obj.SetXY(v[0], v[1]); break;
    case TransitionProp::Size: obj.SetSize(v[0], v[1]); break;
    case TransitionProp::Scale: obj.SetScale(v[0], v[1]); break;
    case TransitionProp::Alpha: obj.SetAlpha(v[0]); break;
    case TransitionProp::Rotation: obj.SetRotation(v[0]); break;
    case TransitionProp::Visible: obj.SetVisible(v[0] != 0); break;
    case TransitionProp::Page:
      if (auto* c = owner_ ? owner_->FindController(item.target) : nullptr) c->SetSelectedIndex(static_cast<int>(v[0]));
      break;
  }
}

void Transition::ApplyAt(float t) {
  for (auto& track : tracks_) {
    int k = -1;
    for (int i : track.keys)
      if (items_[i].time <= t + kEps) k = i;
    if (k < 0) continue;  // before the first keyframe the property is left alone
    const TransitionItem& key = items_[k];
    GObject* obj = TargetOf(key);
    if (!obj) continue;
    auto pos = std::find(track.keys.begin(), track.keys.end(), k);
    const TransitionItem* next = (pos + 1 != track.keys.end()) ? &items_[*(pos + 1)] : nullptr;
    if (!key.tween || !next || next->time <= key.time) {
      if (track.lastStatic == k) continue;  // already there; leave the game's own changes alone
      track.lastStatic = k;
      ApplyItemValue(*obj, key, key.value);
      continue;
    }
    track.lastStatic = -1;
    // With keyframes at 1 and 3 s, t = 1.5 gives the ease 0.25; its result then blends all four
    // numbers.
    float f = Ease(key.ease, std::clamp((t - key.time) / (next->time - key.time), 0.0f, 1.0f));
    std::array<float, 4> v{};
    for (int j = 0; j < 4; ++j) v[j] = key.value[j] + (next->value[j] - key.value[j]) * f;
    ApplyItemValue(*obj, key, v);
  }
}

// ApplyAt reads the values from the items, so a change during a tween shows on the next frame,
// while a static keyframe already applied is not written again in the same pass.
void Transition::SetValue(const std::string& label, std::initializer_list<float> values) {
  bool found = false;
  for (auto& it : items_) {
    if (it.label != label) continue;
    found = true;
    int j = 0;
    for (float v : values)
      if (j < 4) it.value[j++] = v;
  }
  if (!found) {
    std::string where = owner_ ? owner_->PackageName() + "/" + owner_->ResourceName() : std::string("?");
    platform::Log::Error("UI: transition \"" + name + "\" of " + where + " has no item labelled \"" + label + "\"");
  }
}

void Transition::SetHook(const std::string& label, std::function<void()> cb) {
  hooks_.emplace_back(label, std::move(cb));
}

// The range leaves out `from` and takes in `to`, so consecutive frames do not fire a keyframe
// twice; a `from` of -1 takes in keyframes at time 0.
void Transition::FireHooks(float from, float to) {
  if (hooks_.empty()) return;
  for (auto& it : items_) {
    if (it.label.empty() || it.time <= from + kEps || it.time > to + kEps) continue;
    for (auto& [label, cb] : hooks_)
      if (label == it.label && cb) cb();
  }
}

}  // namespace pelto::ui
