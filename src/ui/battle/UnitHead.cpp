/*
 * Shows a unit's picture and its frame page, set together through SetHead once OnConstruct has
 * bound the parts.
 */
#include "ui/battle/UnitHead.h"

#include "platform/ui/Controller.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& UnitHead::Binding() {
  using B = ComponentBinding;
  static const B b{"MapGrid",
                   "UnitHead",
                   {B::Child("headloader", &UnitHead::headloader), B::Ctrl("c1", &UnitHead::c1)}};
  return b;
}

void UnitHead::OnConstruct() { Binding().Apply(*this, *this); }

void UnitHead::SetHead(const std::string& path, int type) {
  if (headloader) headloader->SetUrl(path);
  // A type outside the pages, such as 5 when there are 5 pages, keeps the previous frame.
  if (c1 && type >= 0 && type < c1->PageCount()) c1->SetSelectedIndex(type);
}

}  // namespace pelto
