#pragma once
#include <string>

#include "platform/ui/Geom.h"
#include "platform/ui/UIObjectFactory.h"

namespace pelto {

namespace ui {
class GObject;
}

// Helpers the screens share.
class UIUtils {
 public:
  static constexpr const char* NormalColor = "[color=#fdbe46]";
  static constexpr const char* ColorEnd = "[/color]";
  // The most characters of another player's name shown.
  static constexpr size_t kNameChars = 32;

  // A number in the highlight colour of descriptions.
  static std::string GetTextColor(int n);
  // A text from outside the game (the leaderboard's names) as it is shown:
  // control characters dropped, bad bytes as U+FFFD, at most `maxChars`
  // characters. Its field must show it without mark-up.
  static std::string PlainText(const std::string& text, size_t maxChars = kNameChars);
  // The name of attribute key: the attribute keys double as word numbers.
  static std::string GetAttrText(int key);
  // Binds component `obj` of package `pkg` to a game class.
  static void SetPackageItemExtension(const std::string& pkg, const std::string& obj,
                                      ui::UIObjectFactory::ComponentCreator create);
  // The toolkit url of a component or image of a package, for image loaders.
  static std::string GetUIImageUrl(const std::string& pkg, const std::string& obj);
  // The root coordinates of obj's local origin (top-left corner).
  static ui::Vec2 GetUIGlobalPos(const ui::GObject& obj);
};

}  // namespace pelto
