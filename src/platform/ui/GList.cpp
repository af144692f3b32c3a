/*
 * Lays items out in rows or columns, reuses them through a pool, and turns drags into scrolling
 * and item clicks into selection. SetNumItems grows or shrinks the children through the pool, runs
 * the renderer, then calls ArrangeItems, which places the items, records the content size and
 * clamps the scroll to it. Item clicks arrive through the hook set by HookItem and end in
 * ItemClicked, which updates the selection before firing onClickItem. Buttons carry their own
 * selected state; other items are tracked in selected_.
 */
#include "platform/ui/GList.h"

#include <algorithm>

#include "platform/ui/GButton.h"
#include "platform/ui/UIPackage.h"

namespace pelto::ui {

GList::GList() {
  SetClipChildren(true);
  onTouchBegin.Add([this](EventContext& ctx) {
    scrollTouch_ = ctx.touchId;
    scrollStartTouch_ = GlobalToLocal(ctx.pos);
    scrollStartPos_ = ScrollPos();
  });
  onTouchMove.Add([this](EventContext& ctx) {
    // Only the touch that began last scrolls the list; moves of other touches are ignored.
    if (ctx.touchId != scrollTouch_) return;
    Vec2 p = GlobalToLocal(ctx.pos);
    // Local points move with the scroll; undo it to get the finger's travel.
    Vec2 d{p.x - scrollStartTouch_.x, p.y - scrollStartTouch_.y};
    bool vertical = layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal;
    // Content follows the finger, so the scroll goes the opposite way: from scroll 40, a finger
    // moving from y 200 to 170 gives 70.
    Vec2 target = vertical ? Vec2{0, scrollStartPos_.y - d.y} : Vec2{scrollStartPos_.x - d.x, 0};
    SetScrollPos(target);
    ClampScroll();
  });
  onTouchEnd.Add([this](EventContext& ctx) {
    if (ctx.touchId == scrollTouch_) scrollTouch_ = -1;
  });
}

void GList::SetNumItems(int n) {
  n = std::max(0, n);
  while (NumChildren() < n)
    if (!AddItemFromPool()) break;
  while (NumChildren() > n) RemoveChildToPool(GetChildAt(NumChildren() - 1));
  if (itemRenderer)
    for (int i = 0; i < NumChildren(); ++i) itemRenderer(i, GetChildAt(i));
  // Arranging comes after the renderer, so that sizes it changed count in the layout.
  ArrangeItems();
}

GObject* GList::AddItemFromPool(const std::string& url) {
  const std::string& u = url.empty() ? defaultItem_ : url;
  std::shared_ptr<GObject> item;
  // Last in, first out: shrinking and growing again gives each slot its old item.
  auto it = std::find_if(pool_.rbegin(), pool_.rend(), [&](const auto& e) { return e.first == u; });
  if (it != pool_.rend()) {
    item = it->second;
    // The base of a reverse iterator lies one past its element, so it is advanced first to erase
    // the entry that was found.
    pool_.erase(std::next(it).base());
  } else {
    item = UIPackage::CreateObjectFromURL(u);
    if (!item) return nullptr;
    // Hooked only when built. A pooled item still has its listener, and a second one would handle
    // each click twice.
    HookItem(item.get());
  }
  AddChild(item);
  ArrangeItems();  // an item added by hand takes its place in the layout at once
  return item.get();
}

void GList::HookItem(GObject* item) {
  // The list decides the selection. A Check button that also toggled itself would be switched on
  // by its own handler and off again by the list in Multiple mode.
  if (auto* b = dynamic_cast<GButton*>(item)) b->SetChangeStateOnClick(false);
  // The item may outlive the list (the game can keep it): reach the list weakly.
  item->onClick.Add([list = weak_from_this(), item] {
    if (auto l = list.lock()) static_cast<GList*>(l.get())->ItemClicked(item);
  });
}

void GList::RemoveChildToPool(GObject* item) {
  int i = GetChildIndex(item);
  if (i < 0) return;
  auto keep = GetChildPtrAt(i);
  // Deselected before it goes into the pool, so that it does not come back selected in another
  // slot.
  SetItemSelected(item, false);
  RemoveChildAt(i);
  std::string url = UIPackage::GetItemURL(item->PackageName(), item->ResourceName());
  pool_.emplace_back(url, keep);
}

void GList::RemoveChildrenToPool() {
  while (NumChildren() > 0) RemoveChildToPool(GetChildAt(NumChildren() - 1));
}

void GList::SetLayout(ListLayout l) {
  layout_ = l;
  ArrangeItems();
}

void GList::SetGaps(int lineGap, int columnGap) {
  lineGap_ = lineGap;
  columnGap_ = columnGap;
  ArrangeItems();
}

void GList::SetLineItemCount(int n) {
  lineCount_ = n;
  ArrangeItems();
}

// Each step adds the gap after an item, and the content size takes the last one off again. In a
// single column, three items 20 high with a gap of 5 sit at 0, 25 and 50, and the content is 70
// high.
void GList::ArrangeItems() {
  float x = 0, y = 0, lineSize = 0, maxX = 0, maxY = 0;
  int inLine = 0;
  for (int i = 0; i < NumChildren(); ++i) {
    GObject* it = GetChildAt(i);
    float w = it->Width(), h = it->Height();
    switch (layout_) {
      case ListLayout::SingleColumn:
        it->SetXY(0, y);
        y += h + lineGap_;
        maxX = std::max(maxX, w);
        maxY = y - lineGap_;
        break;
      case ListLayout::SingleRow:
        it->SetXY(x, 0);
        x += w + columnGap_;
        maxX = x - columnGap_;
        maxY = std::max(maxY, h);
        break;
      case ListLayout::FlowHorizontal: {
        // A fixed count wins over the width. Otherwise the line breaks when the next item would
        // not fit: at width 100 with items 40 wide and a gap of 10, two fit at 0 and 50 and the
        // third wraps. The inLine test lets an item wider than the list have a line of its own
        // instead of leaving an empty one.
        bool full = lineCount_ > 0 ? inLine >= lineCount_ : (inLine > 0 && x + w > Width());
        if (full) {
          x = 0;
          y += lineSize + lineGap_;
          lineSize = 0;
          inLine = 0;
        }
        it->SetXY(x, y);
        x += w + columnGap_;
        lineSize = std::max(lineSize, h);
        ++inLine;
        maxX = std::max(maxX, x - columnGap_);
        maxY = std::max(maxY, y + lineSize);
        break;
      }
      case ListLayout::FlowVertical: {
        // The same rule with the axes swapped: columns fill downwards and break on the height.
        bool full = lineCount_ > 0 ? inLine >= lineCount_ : (inLine > 0 && y + h > Height());
        if (full) {
          y = 0;
          x += lineSize + columnGap_;
          lineSize = 0;
          inLine = 0;
        }
        it->SetXY(x, y);
        y += h + lineGap_;
        lineSize = std::max(lineSize, w);
        ++inLine;
        maxY = std::max(maxY, y - lineGap_);
        maxX = std::max(maxX, x + lineSize);
        break;
      }
    }
  }
  contentSize_ = {maxX, maxY};
  ClampScroll();
}

void GList::ClampScroll() {
  Vec2 s = ScrollPos();
  // The inner max keeps the upper bound from falling below 0 when the content is smaller than the
  // list, which std::clamp does not allow. Content 300 wide in a list 200 wide scrolls from 0 to
  // 100.
  s.x = std::clamp(s.x, 0.0f, std::max(0.0f, contentSize_.x - Width()));
  s.y = std::clamp(s.y, 0.0f, std::max(0.0f, contentSize_.y - Height()));
  SetScrollPos(s);
}

void GList::ResizeToFit(int n) {
  int count = n < 0 ? NumChildren() : std::min(n, NumChildren());
  if (count == 0) {
    bool vertical = layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal;
    if (vertical) SetHeight(0);
    else SetWidth(0);
    return;
  }
  GObject* last = GetChildAt(count - 1);
  bool vertical = layout_ == ListLayout::SingleColumn || layout_ == ListLayout::FlowHorizontal;
  if (vertical) SetHeight(last->Y() + last->Height());
  else SetWidth(last->X() + last->Width());
  ClampScroll();
}

void GList::ScrollToView(int index) {
  GObject* it = GetChildAt(index);
  if (!it) return;
  Vec2 s = ScrollPos();
  // Scrolls only as far as needed. An item at y 180 and 40 high, in a list 200 high at scroll 0,
  // moves the scroll to 20; an item already in full view changes nothing.
  if (it->Y() < s.y) s.y = it->Y();
  else if (it->Y() + it->Height() > s.y + Height()) s.y = it->Y() + it->Height() - Height();
  if (it->X() < s.x) s.x = it->X();
  else if (it->X() + it->Width() > s.x + Width()) s.x = it->X() + it->Width() - Width();
  SetScrollPos(s);
  ClampScroll();
}

bool GList::ItemSelected(GObject* item) const {
  if (auto* b = dynamic_cast<GButton*>(item)) return b->Selected();
  return selected_.count(item) > 0;
}

void GList::SetItemSelected(GObject* item, bool v) {
  if (auto* b = dynamic_cast<GButton*>(item)) {
    b->SetSelected(v);
    return;
  }
  if (v) selected_.insert(item);
  else selected_.erase(item);
}

int GList::SelectedIndex() const {
  for (int i = 0; i < NumChildren(); ++i)
    if (ItemSelected(GetChildAt(i))) return i;
  return -1;
}

void GList::SetSelectedIndex(int index) {
  if (index < 0) {
    ClearSelection();
    return;
  }
  // In Single mode an index past the end therefore leaves nothing selected, whereas AddSelection
  // alone would keep the old selection.
  if (selectionMode_ == ListSelectionMode::Single) ClearSelection();
  AddSelection(index);
}

std::vector<int> GList::Selection() const {
  std::vector<int> out;
  for (int i = 0; i < NumChildren(); ++i)
    if (ItemSelected(GetChildAt(i))) out.push_back(i);
  return out;
}

void GList::AddSelection(int index, bool scrollIt) {
  GObject* it = GetChildAt(index);
  if (!it || selectionMode_ == ListSelectionMode::None) return;
  if (selectionMode_ == ListSelectionMode::Single) ClearSelection();
  SetItemSelected(it, true);
  if (scrollIt) ScrollToView(index);
}

void GList::RemoveSelection(int index) {
  if (GObject* it = GetChildAt(index)) SetItemSelected(it, false);
}

void GList::ClearSelection() {
  for (int i = 0; i < NumChildren(); ++i) SetItemSelected(GetChildAt(i), false);
}

void GList::SelectAll() {
  if (selectionMode_ != ListSelectionMode::Multiple) return;
  for (int i = 0; i < NumChildren(); ++i) SetItemSelected(GetChildAt(i), true);
}

void GList::ClickItem(int index) {
  if (GObject* it = GetChildAt(index)) ItemClicked(it);
}

void GList::ItemClicked(GObject* item) {
  // The hook stays on an item that has moved to the pool or to another parent, so its clicks are
  // dropped here.
  if (item->Parent() != this) return;
  switch (selectionMode_) {
    case ListSelectionMode::Single:
      // Clicking the selected item again keeps it selected, and onClickItem still fires below.
      if (!ItemSelected(item)) {
        ClearSelection();
        SetItemSelected(item, true);
      }
      break;
    case ListSelectionMode::Multiple: SetItemSelected(item, !ItemSelected(item)); break;
    case ListSelectionMode::None: break;
  }
  EventContext ctx;
  ctx.sender = this;
  ctx.initiator = item;
  // Stored as a GObject pointer, so receivers must cast the any to exactly that type, not to a
  // derived class.
  ctx.data = item;
  onClickItem.Call(ctx);
}

void GList::Dispose() {
  if (IsDisposed()) return;
  auto keep = Self();
  // Pooled items are no longer children, so GComponent::Dispose would not reach them.
  for (auto& [url, obj] : pool_) obj->Dispose();
  pool_.clear();
  GComponent::Dispose();
}

}  // namespace pelto::ui
