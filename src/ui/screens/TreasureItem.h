#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;
class TreasureGrid;

// A treasure with its name and description ("Base"/"TreasureItem").
class TreasureItem : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  int TreasureId = 0;
  void SetData(int id);

 private:
  ui::GTextField* name = nullptr;
  ui::GTextField* desc = nullptr;
  TreasureGrid* tgrid = nullptr;
};

}  // namespace pelto
