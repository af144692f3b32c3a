#pragma once
#include <any>
#include <memory>

#include "platform/WorldPtr.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "ui/tips/TipPanel.h"

namespace pelto {

class TreasureData;
class TreasureGrid;

// "TreasureTip": a held treasure's picture, name and description. Any tap closes it.
class TreasureTip final : public TipPanel {
 public:
  TreasureTip();
  static const ComponentBinding& Binding();
  void OnInit() override;

  // The request's WorldPtr<TreasureData>.
  void ShowWithData(const std::any& data);
  void SetData(const WorldPtr<TreasureData>& t);

 private:
  TreasureGrid* tgrid = nullptr;
  ui::GTextField* desctext = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GButton* okbtn = nullptr;
};

}  // namespace pelto
