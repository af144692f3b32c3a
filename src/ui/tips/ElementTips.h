#pragma once
#include <any>
#include <memory>

#include "platform/WorldPtr.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "ui/tips/TipPanel.h"

namespace pelto {

class ElementData;

// The picture, name and description of an element, as both element tips show them.
void ShowElementFace(const ElementData& ele, ui::GLoader* loader, ui::GTextField* desc, ui::GTextField* name);

// "EleTip": an element's picture, name and description. An element that a
// tap shows this for (page 0 of "c1") has a use button; the others (page 1)
// only close. Any tap closes it.
class ElementTip final : public TipPanel {
 public:
  ElementTip();
  static const ComponentBinding& Binding();
  void OnInit() override;

  // The request's WorldPtr<ElementData>.
  void ShowWithData(const std::any& data);
  void SetData(const WorldPtr<ElementData>& ele);

 private:
  void clickUse();
  void OnPlayerClose() override;
  ui::GLoader* loader = nullptr;
  ui::GTextField* desctext = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GButton* okbtn = nullptr;
  ui::GButton* okbtn2 = nullptr;
  ui::Controller* typecon = nullptr;
  WorldPtr<ElementData> eledata;
  bool used = false;  // its button was pressed since it was shown (the recording's press)
};

// "MoneyTip": a money element; its money is taken for the profile, or five
// times as much after a rewarded video. Any tap closes it.
class MoneyTip final : public TipPanel {
 public:
  static constexpr int AdTimes = 5;

  MoneyTip();
  static const ComponentBinding& Binding();
  void OnInit() override;

  // The request's WorldPtr<ElementData>.
  void ShowWithData(const std::any& data);
  void SetData(const WorldPtr<ElementData>& ele);
  // Takes the element's money times `times` for the profile and removes it
  // from the map; false (nothing taken) when it is no longer there.
  static bool Collect(const WorldPtr<ElementData>& ele, int times);

 private:
  void clickOk();
  void clickAd();
  void OnPlayerClose() override;
  ui::GLoader* loader = nullptr;
  ui::GTextField* desctext = nullptr;
  ui::GTextField* nametext = nullptr;
  ui::GButton* okbtn = nullptr;
  ui::GButton* adbtn = nullptr;
  WorldPtr<ElementData> eledata;
  bool used = false;  // its button was pressed since it was shown (the recording's press)
};

}  // namespace pelto
