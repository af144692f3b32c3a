#include "ui/battle/RoleHeadItem.h"

#include "app/AppMain.h"
#include "config/ConfigManager.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& RoleHeadItem::Binding() {
  static const ComponentBinding b{"Base", "RoleHead",
                                  {ComponentBinding::Child("headloader", &RoleHeadItem::headloader),
                                   ComponentBinding::Ctrl("c1", &RoleHeadItem::c1),
                                   ComponentBinding::Ctrl("c2", &RoleHeadItem::c2)}};
  return b;
}

void RoleHeadItem::OnConstruct() { Binding().Apply(*this, *this); }

void RoleHeadItem::SetData(int id, bool) {
  RoleId = id;
  refresh();
}

void RoleHeadItem::refresh() {
  const RoleTemp* row = ConfigManager::Registered().RoleConfig.Get(RoleId);
  if (!row) return;
  IsOpen = row->isopen == 1;
  if (c2) c2->SetSelectedIndex(IsOpen ? 0 : 1);
  if (c1 && row->id - 1 >= 0 && row->id - 1 < c1->PageCount()) c1->SetSelectedIndex(row->id - 1);
  if (headloader) headloader->SetUrl(IsOpen ? "Role/" + row->image : "");
}

}  // namespace pelto
