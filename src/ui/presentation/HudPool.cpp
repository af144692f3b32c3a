/*
 * Hands out floating damage numbers and attribute changes from two lists reached through
 * WorldLocal. New items are passed to the centre frame of the current battle panel, so both
 * getters return null when there is no panel or no frame, and callers have to test for that.
 */
#include "ui/presentation/HudPool.h"

#include "platform/GameWorld.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/presentation/AttrChangeHud.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/presentation/PoolFuns.h"

namespace pelto {
namespace {
BattleCenterFrame* Centre() {
  BattlePanel* panel = BattlePanel::Current();
  return panel ? panel->CenterFrame : nullptr;
}
}  // namespace

HudPool::Lists& HudPool::Get() { return WorldLocal<Lists>(); }

// Swaps in two empty lists, whereas Clear disposes the items themselves.
void HudPool::Init() { Get() = Lists{}; }

void HudPool::Clear() {
  poolfuns::DisposeAll(Get().pool);
  poolfuns::DisposeAll(Get().attrPool);
}

HudTextItem* HudPool::GetDmgHud() {
  BattleCenterFrame* centre = Centre();
  if (!centre) return nullptr;
  return poolfuns::TakeOrBuild(Get().pool, "HudText", [centre](auto& item) { centre->AddDmgHud(item); });
}

AttrChangeHud* HudPool::GetAttrHud() {
  BattleCenterFrame* centre = Centre();
  if (!centre) return nullptr;
  return poolfuns::TakeOrBuild(Get().attrPool, "AttrChangeHud", [centre](auto& item) { centre->AddAttrHud(item); });
}

const std::vector<std::shared_ptr<HudTextItem>>& HudPool::Pool() { return Get().pool; }
const std::vector<std::shared_ptr<AttrChangeHud>>& HudPool::AttrPool() { return Get().attrPool; }

}  // namespace pelto
