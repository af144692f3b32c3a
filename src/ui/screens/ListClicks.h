#pragma once
#include <any>
#include <functional>

#include "platform/ui/GList.h"

namespace pelto {

// Calls `fn` with the tapped item of `list`.
inline void OnListClick(ui::GList& list, std::function<void(ui::GObject*)> fn) {
  list.onClickItem.Add([fn = std::move(fn)](ui::EventContext& ctx) {
    if (auto* item = std::any_cast<ui::GObject*>(&ctx.data)) fn(*item);
  });
}

}  // namespace pelto
