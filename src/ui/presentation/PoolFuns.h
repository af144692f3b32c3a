#pragma once
#include <memory>
#include <vector>

#include "platform/ui/UIPackage.h"

namespace pelto::poolfuns {

// The first free item of `list`, or a new one of the package's component,
// handed to `place` and appended. The item returned is in use.
template <class T, class Place>
T* TakeOrBuild(std::vector<std::shared_ptr<T>>& list, const char* component, Place place) {
  for (auto& item : list)
    if (!item->UseFlag()) {
      item->SetUseFlag(true);
      return item.get();
    }
  auto item = std::dynamic_pointer_cast<T>(ui::UIPackage::CreateObject("Battle", component));
  if (!item) return nullptr;
  place(item);
  list.push_back(item);
  item->SetUseFlag(true);
  return item.get();
}

// Destroys the items first to last and empties the list.
template <class T>
void DisposeAll(std::vector<std::shared_ptr<T>>& list) {
  for (auto& item : list) {
    item->RemoveFromParent();
    item->Dispose();
  }
  list.clear();
}

}  // namespace pelto::poolfuns
