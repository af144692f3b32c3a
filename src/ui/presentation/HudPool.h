#pragma once
#include <memory>
#include <vector>

namespace pelto {

class AttrChangeHud;
class HudTextItem;

// The floating numbers of a battle, reused for the whole battle: a free item
// (not in use) is taken first, in creation order; a new one is built and put
// into the centre frame's HUD layer only when all are playing.
class HudPool {
 public:
  // Empty lists (the battle screen's initialisation).
  static void Init();
  // Destroys every pooled item, first to last (the battle screen's disposal).
  static void Clear();
  // A free damage number, marked in use and visible; null without a centre frame to hold it.
  static HudTextItem* GetDmgHud();
  static AttrChangeHud* GetAttrHud();

  static const std::vector<std::shared_ptr<HudTextItem>>& Pool();
  static const std::vector<std::shared_ptr<AttrChangeHud>>& AttrPool();

 private:
  struct Lists {
    std::vector<std::shared_ptr<HudTextItem>> pool;
    std::vector<std::shared_ptr<AttrChangeHud>> attrPool;
  };
  static Lists& Get();
};

}  // namespace pelto
