/*
 * Shows a treasure's picture, plus a counter and a flash when it is bound to a held treasure.
 * SetData binds live data and fills the counter, while SetDataById needs only a config row and
 * hides it. The tick event, registered in OnConstruct and removed in Dispose, plays a sound and
 * the flash but leaves the counter alone, so its number changes only through UpdateCount.
 */
#include "ui/battle/TreasureGrid.h"

#include "app/AppMain.h"
#include "app/EventNames.h"
#include "audio/SoundManager.h"
#include "config/ConfigManager.h"
#include "items/TreasureData.h"
#include "platform/ui/Transition.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {
namespace {
constexpr int kTreasureSound = 20;
}

const ComponentBinding& TreasureGrid::Binding() {
  static const ComponentBinding b{"Base",
                                  "TreasureGrid",
                                  {ComponentBinding::Child("itemLoader", &TreasureGrid::itemLoader),
                                   ComponentBinding::Child("count", &TreasureGrid::count),
                                   ComponentBinding::Trans("t0", &TreasureGrid::t0)}};
  return b;
}

void TreasureGrid::OnConstruct() {
  Binding().Apply(*this, *this);
  EventCenter::Inst().AddEventListener(EventNames::TickTreasure, GEventCallBack(this, &TreasureGrid::OnTick));
}

void TreasureGrid::Dispose() {
  EventCenter::Inst().RemoveEventListener(EventNames::TickTreasure, GEventCallBack(this, &TreasureGrid::OnTick));
  GComponent::Dispose();
}

void TreasureGrid::SetData(const WorldPtr<TreasureData>& t) {
  TData = t;
  if (!t) return;
  TreasureId = t->TreasureId;
  const TreasureTemp* row = t->Temp();
  if (itemLoader) itemLoader->SetUrl(row ? "Image/Treasure/" + row->image : "");
  UpdateCount();
}

void TreasureGrid::UpdateCount() {
  if (!count || !TData) return;
  int n = TData->GetTickCount();
  // SetDataById hides the counter, so a cell reused for a held treasure has to show it again.
  count->SetVisible(true);
  // Zero is drawn as no text at all, while 3 is drawn as "3".
  count->SetText(n != 0 ? std::to_string(n) : "");
}

void TreasureGrid::OnTick(const GEvent& e) {
  auto* t = e.Param<WorldPtr<TreasureData>>();
  // Ticks of other treasures arrive here too; a cell bound to a different one, or to none, ignores
  // them.
  if (!t || !TData || *t != TData) return;
  if (SoundManager* sound = AppMain::Inst().SoundMgr()) sound->PlayEffectById(kTreasureSound);
  if (t0) t0->Play();
}

void TreasureGrid::SetDataById(int id) {
  TreasureId = id;
  const TreasureTemp* row = ConfigManager::Registered().TreasureConfig.Get(id);
  if (itemLoader) itemLoader->SetUrl(row ? "Image/Treasure/" + row->image : "");
  if (count) count->SetVisible(false);
}

}  // namespace pelto
