#pragma once
#include <string>
#include <vector>

#include "platform/ui/EventListener.h"

namespace pelto::ui {

class GComponent;

// A state switch of a component: numbered pages (with optional names). Setting
// the page applies the gears of the component's children that follow it.
class Controller {
 public:
  Controller(std::string name, std::vector<std::string> pageNames);

  std::string name;

  int SelectedIndex() const { return selected_; }
  // An index outside the pages is logged and refused.
  void SetSelectedIndex(int index);
  int PreviousIndex() const { return previous_; }
  std::string SelectedPage() const;
  void SetSelectedPage(const std::string& pageName);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<std::string>& PageNames() const { return pages_; }
  int PageIndexByName(const std::string& pageName) const;

  EventListener onChanged;

  GComponent* Parent() const { return parent_; }
  void SetParent(GComponent* p) { parent_ = p; }

 private:
  std::vector<std::string> pages_;
  int selected_ = 0;
  int previous_ = -1;
  GComponent* parent_ = nullptr;
};

}  // namespace pelto::ui
