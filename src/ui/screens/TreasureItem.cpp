/*
 * Shows one treasure by id: its grid picture, name and description. OnConstruct must have bound
 * the fields before SetData can fill them.
 */
#include "ui/screens/TreasureItem.h"

#include "config/ConfigManager.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& TreasureItem::Binding() {
  static const ComponentBinding b{"Base",
                                  "TreasureItem",
                                  {ComponentBinding::Child("name", &TreasureItem::name),
                                   ComponentBinding::Child("desc", &TreasureItem::desc),
                                   ComponentBinding::Child("tgrid", &TreasureItem::tgrid)}};
  return b;
}

void TreasureItem::OnConstruct() { Binding().Apply(*this, *this); }

void TreasureItem::SetData(int id) {
  TreasureId = id;
  if (tgrid) tgrid->SetDataById(id);
  const TreasureTemp* row = ConfigManager::Registered().TreasureConfig.Get(id);
  // An id without a config row clears both texts, so an item that is filled again does not keep
  // the words of its former treasure.
  if (name) name->SetText(row ? row->name : "");
  if (desc) desc->SetText(row ? TreasureTemp::GetDesc(id) : "");
}

}  // namespace pelto
