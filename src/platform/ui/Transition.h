#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Ease.h"

namespace pelto::ui {

class GComponent;
class GObject;

enum class TransitionProp { XY, Size, Scale, Alpha, Rotation, Visible, Page };

// One keyframe: at `time` the target's property takes `value`; when `tween`
// is set the value moves from here to the next keyframe of the same target
// and property with `ease`. The target is a child name ("" = the component);
// for Page it is a controller name and value[0] the page.
struct TransitionItem {
  float time = 0;
  std::string target;
  TransitionProp prop = TransitionProp::XY;
  std::array<float, 4> value{};
  bool tween = false;
  EaseType ease = EaseType::QuadOut;
  std::string label;
};

// A named, keyframed animation of a component's children. Values of labelled
// keyframes can be changed before playing (SetValue). Play runs it once, or
// `times` times (-1 or 2147483647: until stopped), after `delay` seconds;
// when it ends the values are those of the last keyframes and onComplete runs.
class Transition {
 public:
  static constexpr int kForever = 2147483647;

  Transition(std::string name, std::vector<TransitionItem> items);
  ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  std::string name;

  void Play(std::function<void()> onComplete = {});
  void Play(int times, float delay, std::function<void()> onComplete = {});
  // Stops; setToComplete jumps to the end values, processCallback runs onComplete.
  void Stop(bool setToComplete = true, bool processCallback = false);
  bool Playing() const { return playing_; }
  // Sets the value of every keyframe with that label (missing numbers stay).
  // Logged and ignored for an unknown label.
  void SetValue(const std::string& label, std::initializer_list<float> values);
  // Calls cb when the keyframe with that label is reached while playing.
  void SetHook(const std::string& label, std::function<void()> cb);
  float TotalDuration() const { return total_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s; }
  const std::vector<TransitionItem>& Items() const { return items_; }

  void SetOwner(GComponent* owner) { owner_ = owner; }
  // Advances by dt; the timer service calls it while playing.
  void Update(float dt);

 private:
  struct Track {
    std::vector<int> keys;  // item indexes, by time
    int lastStatic = -1;    // the last keyframe applied without a tween
  };
  void BuildTracks();
  void ApplyAt(float t);
  void ApplyItemValue(GObject& obj, const TransitionItem& item, const std::array<float, 4>& v);
  GObject* TargetOf(const TransitionItem& item) const;
  void Finish(bool runCallback);
  void FireHooks(float from, float to);
  std::vector<TransitionItem> items_;
  std::vector<Track> tracks_;
  std::vector<std::pair<std::string, std::function<void()>>> hooks_;
  GComponent* owner_ = nullptr;
  float total_ = 0;
  float time_ = 0;
  float delay_ = 0;
  float timeScale_ = 1;
  int timesLeft_ = 0;  // < 0: forever
  bool playing_ = false;
  int timerHandle_ = 0;
  std::function<void()> onComplete_;
};

}  // namespace pelto::ui
