/*
 * Marks a set of map cells with reusable items. ShowCells hides the old marks, then shows one item
 * per requested cell and builds a new one only when the list runs out, so itemList grows to the
 * largest request and does not shrink.
 */
#include "ui/battle/RangeGridCom.h"

#include "battle/MapConst.h"
#include "platform/ui/Controller.h"
#include "platform/ui/UIPackage.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto {

const ComponentBinding& RangeGridItem::Binding() {
  using B = ComponentBinding;
  static const B b{"Battle", "RangeGridItem", {B::Ctrl("c1", &RangeGridItem::c1)}};
  return b;
}

void RangeGridItem::OnConstruct() { Binding().Apply(*this, *this); }

void RangeGridItem::SetData(int index) {
  GridIndex = index;
  Vector2 p = MapConst::IndexToMapPos(index);
  SetXY(p.x, p.y);
  if (c1) c1->SetSelectedIndex(0);
  SetVisible(true);
}

void RangeGridCom::ShowCells(const std::vector<int>& cells) {
  Hide();
  for (size_t i = 0; i < cells.size(); ++i) {
    // With 3 items and 5 cells, i = 3 and i = 4 each append one, which keeps itemList[i] valid
    // below.
    if (i == itemList.size()) {
      auto obj = ui::UIPackage::CreateObject("Battle", "RangeGridItem");
      auto* item = dynamic_cast<RangeGridItem*>(obj.get());
      if (!item) return;
      item->SetTouchable(false);
      AddChild(obj);
      // The list holds plain pointers; the child list filled by AddChild is what keeps the items
      // alive.
      itemList.push_back(item);
    }
    itemList[i]->SetData(cells[i]);
  }
}

void RangeGridCom::Hide() {
  for (auto* item : itemList) item->SetVisible(false);
}

int RangeGridCom::ShownCount() const {
  int n = 0;
  for (auto* item : itemList) n += item->Visible() ? 1 : 0;
  return n;
}

}  // namespace pelto
