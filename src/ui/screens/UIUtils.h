#pragma once
#include <string>

namespace pelto {

// Text helpers shared by the screens.
class UIUtils {
 public:
  // A number in the highlight colour of descriptions.
  static std::string GetTextColor(int n);
  // The name of attribute key: the attribute keys double as word numbers.
  static std::string GetAttrText(int key);
};

}  // namespace pelto
