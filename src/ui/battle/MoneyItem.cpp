/*
 * Shows an amount beside a picture chosen by type, which is used directly as the controller page
 * and so has to be a valid page index.
 */
#include "ui/battle/MoneyItem.h"

#include "platform/ui/Controller.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& MoneyItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Base", "MoneyItem", {B::Ctrl("c1", &MoneyItem::c1), B::Child("title", &MoneyItem::title)}};
  return b;
}

void MoneyItem::OnConstruct() { Binding().Apply(*this, *this); }

void MoneyItem::SetData(int num, int type) {
  if (c1) c1->SetSelectedIndex(type);
  if (title) title->SetText(std::to_string(num));
}

}  // namespace pelto
