/*
 * Fills one icon-and-number item from an attribute key, looking the key up in a small table that
 * gives its image and its controller page.
 */
#include "ui/battle/AttrItem.h"

#include "platform/ui/Controller.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/UIUtils.h"
#include "units/AttrConst.h"

namespace pelto {

const ComponentBinding& AttrItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Base",
                   "AttrItem",
                   {B::Child("loader", &AttrItem::loader), B::Child("num", &AttrItem::num),
                    B::Ctrl("c1", &AttrItem::c1)}};
  return b;
}

void AttrItem::OnConstruct() { Binding().Apply(*this, *this); }

void AttrItem::SetDataByAttrIndex(int index, int value, bool hide) {
  if (num) num->SetText(std::to_string(value));
  struct Look {
    int key;
    const char* image;
    int page;
  };
  static constexpr Look looks[] = {{AttrConst::Def, "defendimg", 2},
                                   {AttrConst::Atk, "attackimg", 1},
                                   {AttrConst::Hp, "hpimg", 0}};
  // With `hide` set, armour 0 hides the item and armour 3 shows it, while attack 0 stays visible.
  for (const Look& l : looks) {
    if (l.key != index) continue;
    if (loader) loader->SetUrl(UIUtils::GetUIImageUrl("Base", l.image));
    if (c1) c1->SetSelectedIndex(l.page);
    SetVisible(!(index == AttrConst::Def && value == 0 && hide));
    return;
  }
  // An unlisted key keeps the earlier icon and page, but undoes an earlier hide.
  SetVisible(true);
}

}  // namespace pelto
