#pragma once
#include <string>

namespace pelto::ui {

// The easing curves tweens and transitions use; t in [0, 1] maps to the
// fraction of the way travelled (Back curves overshoot past 1 / below 0).
enum class EaseType {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  SineIn,
  SineOut,
  SineInOut,
  BackIn,
  BackOut,
  BackInOut,
};

float Ease(EaseType type, float t);
// Package names: "linear", "quadIn", "quadOut", ... ; nothing for an unknown name.
bool ParseEase(const std::string& name, EaseType& out);

}  // namespace pelto::ui
