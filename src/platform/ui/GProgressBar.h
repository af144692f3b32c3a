#pragma once
#include "platform/ui/GObject.h"

namespace pelto::ui {

enum class ProgressTitle { None, Percent, ValueAndMax, Value, Max };

// A bar filled in proportion to Value() between Min() and Max(). A renderer
// draws the background, the bar over Ratio() of the width, and the title.
class GProgressBar : public GObject {
 public:
  GProgressBar();

  double Min() const { return min_; }
  void SetMin(double v);
  double Max() const { return max_; }
  void SetMax(double v);
  double Value() const { return value_; }
  void SetValue(double v);
  // Fraction filled in [0, 1]; 0 when the range is empty.
  float Ratio() const;
  ProgressTitle TitleType() const { return titleType_; }
  void SetTitleType(ProgressTitle t);
  // The title text for TitleType(), "" for None.
  std::string TitleText() const;
  Color BarColor() const { return bar_; }
  Color BackColor() const { return back_; }
  void SetColors(Color bar, Color back);

 private:
  double min_ = 0, max_ = 100, value_ = 0;
  ProgressTitle titleType_ = ProgressTitle::None;
  Color bar_{80, 200, 80, 255};
  Color back_{40, 40, 40, 255};
};

}  // namespace pelto::ui
