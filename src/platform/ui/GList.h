#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/GComponent.h"

namespace pelto::ui {

enum class ListLayout { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class ListSelectionMode { Single, Multiple, None };

// A list of items laid out in rows or columns inside its clipped rect and
// scrolled by dragging. Setting SetNumItems(n) keeps n items, built from
// DefaultItem() (a package url) and reused through a pool, and calls
// itemRenderer(index, item) for each. A click on an item updates the
// selection (by mode) and then fires onClickItem with ctx.data = the item
// (GObject*). A disabled list greys its items and takes no clicks.
class GList : public GComponent {
 public:
  using ItemRenderer = std::function<void(int index, GObject* item)>;

  GList();

  ItemRenderer itemRenderer;
  EventListener onClickItem;

  const std::string& DefaultItem() const { return defaultItem_; }
  void SetDefaultItem(const std::string& url) { defaultItem_ = url; }
  int NumItems() const { return NumChildren(); }
  void SetNumItems(int n);
  // Adds an item built from url (or DefaultItem when empty), taken from the pool when possible.
  GObject* AddItemFromPool(const std::string& url = {});
  void RemoveChildToPool(GObject* item);
  void RemoveChildrenToPool();

  ListLayout Layout() const { return layout_; }
  void SetLayout(ListLayout l);
  int LineGap() const { return lineGap_; }
  int ColumnGap() const { return columnGap_; }
  void SetGaps(int lineGap, int columnGap);
  // Items per line of a flow layout; 0 = as many as fit.
  int LineItemCount() const { return lineCount_; }
  void SetLineItemCount(int n);
  void ArrangeItems();
  // The size the items take (for scrolling and resizing).
  Vec2 ContentSize() const { return contentSize_; }
  // Sizes the list to show the first n items (all when n < 0) without scrolling.
  void ResizeToFit(int n = -1);

  ListSelectionMode SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(ListSelectionMode m) { selectionMode_ = m; }
  int SelectedIndex() const;  // the first selected, or -1
  void SetSelectedIndex(int index);
  std::vector<int> Selection() const;
  void AddSelection(int index, bool scrollIt = false);
  void RemoveSelection(int index);
  void ClearSelection();
  void SelectAll();
  // What a tap on item `index` does, without a touch: the selection, then onClickItem.
  void ClickItem(int index);

  void ScrollToView(int index);

  void Dispose() override;

 private:
  void ItemClicked(GObject* item);
  void SetItemSelected(GObject* item, bool v);
  bool ItemSelected(GObject* item) const;
  void HookItem(GObject* item);
  void ClampScroll();

  std::string defaultItem_;
  ListLayout layout_ = ListLayout::SingleColumn;
  ListSelectionMode selectionMode_ = ListSelectionMode::Single;
  int lineGap_ = 0, columnGap_ = 0, lineCount_ = 0;
  Vec2 contentSize_;
  std::vector<std::pair<std::string, std::shared_ptr<GObject>>> pool_;
  std::set<const GObject*> selected_;  // for items that are not buttons
  // Scrolling by drag.
  int scrollTouch_ = -1;
  Vec2 scrollStartTouch_, scrollStartPos_;
};

}  // namespace pelto::ui
