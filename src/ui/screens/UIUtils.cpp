/*
 * Stateless helpers that mostly forward to the description, language and UI package code.
 * PlainText is the one with logic of its own.
 */
#include "ui/screens/UIUtils.h"

#include "config/DescUtils.h"
#include "config/LangTemp.h"
#include "platform/Utf8Utils.h"
#include "platform/ui/GObject.h"
#include "platform/ui/UIPackage.h"

namespace pelto {

std::string UIUtils::GetTextColor(int n) { return DescUtils::Highlight(n); }

std::string UIUtils::PlainText(const std::string& text, size_t maxChars) {
  std::string out;
  size_t kept = 0;
  for (char32_t cp : platform::Utf8Utils::Decode(text)) {
    // Covers everything below 0x20, line breaks and tabs included, and 0x7f to 0x9f.
    bool control = cp < 0x20 || (cp >= 0x7f && cp < 0xa0);
    if (control) continue;
    // Dropped characters do not use up the limit: with maxChars 2, "a", a line break, "b", "c"
    // gives "ab". The count is in code points, not bytes.
    if (kept++ == maxChars) break;
    platform::Utf8Utils::Append(out, cp);
  }
  return out;
}

std::string UIUtils::GetAttrText(int key) { return LangTemp::Get(key); }

void UIUtils::SetPackageItemExtension(const std::string& pkg, const std::string& obj,
                                      ui::UIObjectFactory::ComponentCreator create) {
  ui::UIObjectFactory::SetPackageItemExtension(ui::UIPackage::GetItemURL(pkg, obj), std::move(create));
}

std::string UIUtils::GetUIImageUrl(const std::string& pkg, const std::string& obj) {
  return ui::UIPackage::GetItemURL(pkg, obj);
}

ui::Vec2 UIUtils::GetUIGlobalPos(const ui::GObject& obj) { return obj.GlobalPosition(); }

}  // namespace pelto
