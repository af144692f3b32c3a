#pragma once
#include <string>

#include "platform/ui/GLabel.h"

namespace pelto::ui {

class Controller;

enum class ButtonMode { Common, Check, Radio };

// A label that acts as a button. A controller named "button"
// follows its state (pages "up", "down", "selectedOver"/"selected" when
// present). A Check button toggles Selected() on each click; a Radio button
// selects itself. Clicking plays the click sound (Sound(), scaled by
// SoundVolumeScale()) through UIConfig's sound player.
class GButton : public GLabel {
 public:
  GButton();

  bool Selected() const { return selected_; }
  void SetSelected(bool v);
  ButtonMode Mode() const { return mode_; }
  void SetMode(ButtonMode m);
  bool Down() const { return down_; }

  const std::string& Sound() const { return sound_; }  // empty: UIConfig's default
  void SetSound(const std::string& url) { sound_ = url; }
  float SoundVolumeScale() const { return volumeScale_; }
  void SetSoundVolumeScale(float v) { volumeScale_ = v; }
  bool ChangeStateOnClick() const { return changeStateOnClick_; }
  void SetChangeStateOnClick(bool v) { changeStateOnClick_ = v; }

 protected:
  void SetupFromPackage() override;

 private:
  void SetDown(bool d);
  void UpdateState();
  void Clicked();
  std::string sound_;
  bool selected_ = false, down_ = false, changeStateOnClick_ = true;
  float volumeScale_ = 1;
  ButtonMode mode_ = ButtonMode::Common;
};

}  // namespace pelto::ui
