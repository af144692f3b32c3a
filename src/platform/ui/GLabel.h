#pragma once
#include <string>

#include "platform/ui/GComponent.h"

namespace pelto::ui {

// A component with a title and an icon, shown by its children named "title"
// (a text) and "icon" (a loader) when it has them.
class GLabel : public GComponent {
 public:
  std::string Title() const { return title_; }
  void SetTitle(const std::string& t);
  std::string Text() const override { return title_; }
  void SetText(const std::string& t) override { SetTitle(t); }
  std::string Icon() const override { return icon_; }
  void SetIcon(const std::string& url) override;

 protected:
  // The children's editor texts stand unless the label names its own.
  void SetupFromPackage() override;

 private:
  std::string title_, icon_;
};

}  // namespace pelto::ui
