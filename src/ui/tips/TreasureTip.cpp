/*
 * Fills a popup with one treasure's picture, name and description. The constructor opens the view
 * with Binding's table, OnInit uses the same table to fill the child pointers and wires the
 * button, and SetData writes the treasure into them before it shows the panel. ShowWithData
 * unpacks a std::any and ends in SetData.
 */
#include "ui/tips/TreasureTip.h"

#include "config/TreasureTemp.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/screens/ViewName.h"

namespace pelto {

const ComponentBinding& TreasureTip::Binding() {
  using B = ComponentBinding;
  static const B b{"Tips",
                   "TreasureTipPanel",
                   {Mask<TreasureTip>(), B::Child("grid", &TreasureTip::tgrid),
                    B::Child("desc", &TreasureTip::desctext), B::Child("name", &TreasureTip::nametext),
                    B::Child("okbtn", &TreasureTip::okbtn)}};
  return b;
}

TreasureTip::TreasureTip() { Open(ViewName::TreasureTip, Binding(), Closing::AnyTap); }

void TreasureTip::OnInit() {
  TipPanel::OnInit();
  Binding().Apply(*this, *ContentPane());
  if (okbtn) okbtn->onClick.Add([this] { Dispose(); });
}

void TreasureTip::ShowWithData(const std::any& data) {
  const auto* t = std::any_cast<WorldPtr<TreasureData>>(&data);
  // The pointer form of any_cast gives null for an empty any or another type, so a wrong payload
  // and a null treasure both stop here with nothing shown.
  if (!t || !*t) {
    platform::Log::Error("TreasureTip shown without its treasure");
    return;
  }
  SetData(*t);
}

void TreasureTip::SetData(const WorldPtr<TreasureData>& t) {
  if (tgrid) tgrid->SetData(t);
  if (desctext) desctext->SetText(t->GetDesc());
  const TreasureTemp* row = t->Temp();
  if (nametext) nametext->SetText(row ? row->name : "");
  Show();
}

}  // namespace pelto
