#pragma once
#include <string>

#include "platform/ui/GTextField.h"

namespace pelto::ui {

// An editable text. A tap gives it the focus (GRoot::Focus); the window feeds
// typed text through InsertText / DeleteBackward, tests do the same. Mark-up
// is off: what the player types is shown as typed.
class GTextInput : public GTextField {
 public:
  GTextInput();

  const std::string& PromptText() const { return prompt_; }  // shown while empty
  void SetPromptText(const std::string& p);
  int MaxLength() const { return maxLength_; }  // in code points; 0 = no limit
  void SetMaxLength(int n) { maxLength_ = n; }
  bool Editable() const { return editable_; }
  void SetEditable(bool v) { editable_ = v; }

  // Appends at the end (the caret is always at the end), keeping MaxLength.
  void InsertText(const std::string& utf8);
  void DeleteBackward();
  void Submit();  // Enter

  EventListener onChanged;  // after every edit by the player
  EventListener onSubmit;

 private:
  std::string prompt_;
  int maxLength_ = 0;
  bool editable_ = true;
};

}  // namespace pelto::ui
