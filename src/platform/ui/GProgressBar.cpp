/*
 * Keeps a range and a value and derives the filled fraction and the title from them on each call,
 * so there is no cached result to refresh; setters only bump the revision.
 */
#include "platform/ui/GProgressBar.h"

#include <algorithm>
#include <cmath>

namespace pelto::ui {

GProgressBar::GProgressBar() = default;

void GProgressBar::SetMin(double v) {
  min_ = v;
  Touched();
}
void GProgressBar::SetMax(double v) {
  max_ = v;
  Touched();
}
void GProgressBar::SetValue(double v) {
  if (v == value_) return;
  value_ = v;
  Touched();
}

float GProgressBar::Ratio() const {
  // Also guards the division below. With min 20, max 120 and value 70 the ratio is 0.5.
  if (max_ <= min_) return 0;
  return static_cast<float>(std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0));
}

void GProgressBar::SetTitleType(ProgressTitle t) {
  titleType_ = t;
  Touched();
}
void GProgressBar::SetColors(Color bar, Color back) {
  bar_ = bar;
  back_ = back;
  Touched();
}

std::string GProgressBar::TitleText() const {
  auto num = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
  switch (titleType_) {
    case ProgressTitle::None: return {};
    case ProgressTitle::Percent: return num(Ratio() * 100.0) + "%";
    // The value is not clamped here: 150 of 100 reads "150/100", while Percent stops at "100%".
    case ProgressTitle::ValueAndMax: return num(value_) + "/" + num(max_);
    case ProgressTitle::Value: return num(value_);
    case ProgressTitle::Max: return num(max_);
  }
  return {};
}

}  // namespace pelto::ui
