/*
 * Keeps an item on screen, plays its transition, then hides it; a one-shot item is also removed
 * and disposed.
 */
#include "ui/presentation/PooledItem.h"

#include "platform/ui/Transition.h"
#include "ui/presentation/ScreenFit.h"

namespace pelto {

void PooledItem::PlayThenFree(ui::Transition* t) {
  KeepOnScreen(*this);
  auto free = [this] {
    SetUseFlag(false);
    if (!onesHud) return;
    // Holds the item through the next two calls, since its parent may own the last other
    // reference.
    auto keep = Self();
    RemoveFromParent();
    Dispose();
  };
  if (!t) return free();
  t->Play(free);
}

}  // namespace pelto
