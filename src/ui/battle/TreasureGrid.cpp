#include "ui/battle/TreasureGrid.h"

#include "config/ConfigManager.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& TreasureGrid::Binding() {
  static const ComponentBinding b{"Base", "TreasureGrid",
                                  {ComponentBinding::Child("itemLoader", &TreasureGrid::itemLoader),
                                   ComponentBinding::Child("count", &TreasureGrid::count),
                                   ComponentBinding::Trans("t0", &TreasureGrid::t0)}};
  return b;
}

void TreasureGrid::OnConstruct() { Binding().Apply(*this, *this); }

void TreasureGrid::SetDataById(int id) {
  TreasureId = id;
  const TreasureTemp* row = ConfigManager::Registered().TreasureConfig.Get(id);
  if (itemLoader) itemLoader->SetUrl(row ? "Image/Treasure/" + row->image : "");
  if (count) count->SetVisible(false);
}

}  // namespace pelto
