#pragma once
#include <string>
#include <vector>

#include "platform/ui/GObject.h"
#include "platform/ui/TextMarkup.h"

namespace pelto::ui {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };

// A text. With mark-up on (the default) the colour tags are parsed into runs;
// a renderer draws Runs() with FontSize(), Font() and the alignments inside
// the field's rect, wrapping when SingleLine() is false.
class GTextField : public GObject {
 public:
  GTextField();

  std::string Text() const override { return text_; }
  void SetText(const std::string& t) override;
  const std::vector<TextRun>& Runs() const { return runs_; }
  // The text without mark-up.
  std::string PlainText() const;

  bool Markup() const { return markup_; }
  void SetMarkup(bool v);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int v);
  const std::string& Font() const { return font_; }  // empty: the default font
  void SetFont(const std::string& f);
  Color TextColor() const { return color_; }
  void SetTextColor(Color c);
  Color GearColor() const override { return TextColor(); }
  void SetGearColor(Color c) override { SetTextColor(c); }
  AlignType Align() const { return align_; }
  void SetAlign(AlignType a);
  VertAlignType VertAlign() const { return valign_; }
  void SetVertAlign(VertAlignType a);
  bool SingleLine() const { return singleLine_; }
  void SetSingleLine(bool v);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  // Drawn smaller when the text does not fit the field's box.
  bool Shrink() const { return shrink_; }
  void SetShrink(bool v);
  int StrokeSize() const { return stroke_; }
  Color StrokeColor() const { return strokeColor_; }
  void SetStroke(int size, Color c);

 private:
  void Reparse();
  std::string text_;
  std::vector<TextRun> runs_;
  bool markup_ = true;
  int fontSize_ = 24;
  std::string font_;
  Color color_{0, 0, 0, 255};
  AlignType align_ = AlignType::Left;
  VertAlignType valign_ = VertAlignType::Top;
  bool singleLine_ = false;
  bool bold_ = false;
  bool shrink_ = false;
  int stroke_ = 0;
  Color strokeColor_{0, 0, 0, 255};
};

}  // namespace pelto::ui
