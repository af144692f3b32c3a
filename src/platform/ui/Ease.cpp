/*
 * Maps linear progress to eased progress and looks curves up by name. Each curve runs from 0 to 1,
 * and the Back ones leave that range on the way.
 */
#include "platform/ui/Ease.h"

#include <cmath>
#include <map>
#include <numbers>

namespace pelto::ui {

namespace {
constexpr float kBack = 1.70158f;  // the usual overshoot (about 10 %)
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float Ease(EaseType type, float t) {
  // Progress is clamped before any curve is computed, so the ends are exactly 0 and 1 without
  // rounding error.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (type) {
    case EaseType::Linear: return t;
    case EaseType::QuadIn: return t * t;
    case EaseType::QuadOut: return t * (2 - t);
    // The halves meet at 0.5: the second gives -1 + (4 - 1) * 0.5 = 0.5.
    case EaseType::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case EaseType::CubicIn: return t * t * t;
    case EaseType::CubicOut: {
      float u = t - 1;
      // Here u runs from -1 to 0, so t = 0.5 gives -0.125 + 1 = 0.875.
      return u * u * u + 1;
    }
    case EaseType::CubicInOut: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case EaseType::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseType::SineOut: return std::sin(t * kPi / 2);
    case EaseType::SineInOut: return -(std::cos(kPi * t) - 1) / 2;
    // Negative at first: t = 0.5 gives about -0.088.
    case EaseType::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case EaseType::BackOut: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case EaseType::BackInOut: {
      // The larger factor makes up for halving the result; t = 0.25 dips to about -0.1.
      float s = kBack * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      // Shifts the second half to -1..0, mirroring the first; both give 0.5 at the middle.
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
  }
  return t;
}

bool ParseEase(const std::string& name, EaseType& out) {
  static const std::map<std::string, EaseType> kNames = {
      {"linear", EaseType::Linear},         {"quadIn", EaseType::QuadIn},   {"quadOut", EaseType::QuadOut},
      {"quadInOut", EaseType::QuadInOut},   {"cubicIn", EaseType::CubicIn}, {"cubicOut", EaseType::CubicOut},
      {"cubicInOut", EaseType::CubicInOut}, {"sineIn", EaseType::SineIn},   {"sineOut", EaseType::SineOut},
      {"sineInOut", EaseType::SineInOut},   {"backIn", EaseType::BackIn},   {"backOut", EaseType::BackOut},
      {"backInOut", EaseType::BackInOut},
  };
  auto it = kNames.find(name);
  // An unknown name leaves `out` untouched, so the caller's default survives; case matters.
  if (it == kNames.end()) return false;
  out = it->second;
  return true;
}

}  // namespace pelto::ui
