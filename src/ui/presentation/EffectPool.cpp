/*
 * Keeps the battle's effect items in one list reached through WorldLocal. Get reuses or builds an
 * item and passes an empty callback, since an effect is attached only when it plays.
 */
#include "ui/presentation/EffectPool.h"

#include "platform/GameWorld.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/PoolFuns.h"

namespace pelto {

namespace {
struct Items {
  std::vector<std::shared_ptr<EffectItem>> list;
};
}  // namespace

std::vector<std::shared_ptr<EffectItem>>& EffectPool::List() { return WorldLocal<Items>().list; }

void EffectPool::Init() { List().clear(); }

void EffectPool::Clear() { poolfuns::DisposeAll(List()); }

EffectItem* EffectPool::Get() {
  return poolfuns::TakeOrBuild(List(), "EffectItem", [](auto&) {});
}

void EffectPool::Rehome(const ui::GComponent& owner, ui::GComponent& layer) {
  // Idle items and those playing on other views stay where they are.
  for (auto& item : List())
    if (item->UseFlag() && item->Owner() == &owner) item->MoveTo(layer);
}

const std::vector<std::shared_ptr<EffectItem>>& EffectPool::Pool() { return List(); }

}  // namespace pelto
