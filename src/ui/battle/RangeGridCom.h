#pragma once
#include <vector>

#include "platform/ui/GComponent.h"

namespace pelto {

class ComponentBinding;

// One targeting mark on a cell.
class RangeGridItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetData(int index);
  int GridIndex = -1;

 private:
  ui::Controller* c1 = nullptr;
};

// The targeting marks shown while a card is held: one reused item per cell.
class RangeGridCom : public ui::GComponent {
 public:
  void ShowCells(const std::vector<int>& cells);
  void Hide();
  int ShownCount() const;

 private:
  std::vector<RangeGridItem*> itemList;
};

}  // namespace pelto
