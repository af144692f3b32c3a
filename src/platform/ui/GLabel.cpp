/*
 * Stores a title and an icon and passes them on to the children of those names. After a package
 * build a non-empty stored value overrides the child's, while an empty one is filled from it.
 */
#include "platform/ui/GLabel.h"

namespace pelto::ui {

void GLabel::SetTitle(const std::string& t) {
  title_ = t;
  if (GObject* c = FindChild("title")) c->SetText(t);
  Touched();
}

void GLabel::SetIcon(const std::string& url) {
  icon_ = url;
  if (GObject* c = FindChild("icon")) c->SetIcon(url);
  Touched();
}

void GLabel::SetupFromPackage() {
  if (GObject* c = FindChild("title")) {
    if (title_.empty()) title_ = c->Text();
    else c->SetText(title_);
  }
  if (GObject* c = FindChild("icon")) {
    if (icon_.empty()) icon_ = c->Icon();
    else c->SetIcon(icon_);
  }
}

}  // namespace pelto::ui
