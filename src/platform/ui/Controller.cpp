/*
 * Keeps the selected page and spreads a change of it. Selection by name resolves to an index and
 * ends in SetSelectedIndex, which checks the range, updates the state, applies it to the parent
 * and then calls the listeners.
 */
#include "platform/ui/Controller.h"

#include "platform/Log.h"
#include "platform/ui/GComponent.h"

namespace pelto::ui {

Controller::Controller(std::string n, std::vector<std::string> pageNames)
    : name(std::move(n)), pages_(std::move(pageNames)) {}

void Controller::SetSelectedIndex(int index) {
  if (index < 0 || index >= PageCount()) {
    std::string where = parent_ ? parent_->PackageName() + "/" + parent_->ResourceName() : std::string("?");
    platform::Log::Error("UI: controller \"" + name + "\" of " + where + " has no page " + std::to_string(index));
    return;
  }
  // Selecting the current page again applies no gears and calls no listener.
  if (index == selected_) return;
  previous_ = selected_;
  // Both indices are stored before the calls below, so gears and listeners already read the new
  // state.
  selected_ = index;
  if (parent_) parent_->ApplyController(*this);
  EventContext ctx;
  ctx.sender = parent_;
  ctx.data = index;
  onChanged.Call(ctx);
}

std::string Controller::SelectedPage() const {
  // Without pages the initial index 0 is out of range, so the name comes back empty.
  if (selected_ < 0 || selected_ >= PageCount()) return {};
  return pages_[selected_];
}

int Controller::PageIndexByName(const std::string& pageName) const {
  for (int i = 0; i < PageCount(); ++i)
    if (pages_[i] == pageName) return i;
  return -1;
}

void Controller::SetSelectedPage(const std::string& pageName) {
  int i = PageIndexByName(pageName);
  if (i < 0) {
    platform::Log::Error("UI: controller \"" + name + "\" has no page \"" + pageName + "\"");
    return;
  }
  SetSelectedIndex(i);
}

}  // namespace pelto::ui
