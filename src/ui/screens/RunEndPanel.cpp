#include "ui/screens/RunEndPanel.h"

#include "battle/RunFlow.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/AnaCom.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewName.h"
#include "units/RoleData.h"

namespace pelto {

ComponentBinding RunEndPanel::BindingOf(const char* component) {
  using B = ComponentBinding;
  return B{"LayerEnd",
           component,
           {B::Child("ana", &RunEndPanel::anacom), B::Child("okbtn", &RunEndPanel::okbtn),
            B::Child("layer", &RunEndPanel::layertext)}};
}

RunEndPanel::RunEndPanel(const char* view, const ComponentBinding& binding) {
  panelName = view;
  pkgName = binding.Package();
  objName = binding.Component();
  ShowType = ShowPopup;
  CreateUI();
}

void RunEndPanel::OnInit() {
  BasePanel::OnInit();
  BindingOf(objName.c_str()).Apply(static_cast<RunEndPanel&>(*this), *ContentPane());
  if (okbtn)
    okbtn->onClick.Add([this] {
      auto keep = Self();
      clickOk();
    });
}

void RunEndPanel::OnShown() {
  BasePanel::OnShown();
  if (anacom) anacom->SetData();
  const auto& role = GameData::Player() ? GameData::Player()->Role : nullptr;
  if (layertext && role) layertext->SetText("Layer " + std::to_string(role->GameLayer));
}

DeadPanel::DeadPanel() : RunEndPanel(ViewName::Dead, Binding()) {}

const ComponentBinding& DeadPanel::Binding() {
  static const ComponentBinding b = BindingOf("DeadPanel");
  return b;
}

void DeadPanel::clickOk() { RunFlow::ConfirmDead(); }

GameEndPanel::GameEndPanel() : RunEndPanel(ViewName::GameEnd, Binding()) {}

const ComponentBinding& GameEndPanel::Binding() {
  static const ComponentBinding b = BindingOf("GameEndPanel");
  return b;
}

void GameEndPanel::clickOk() { RunFlow::ConfirmGameEnd(); }

}  // namespace pelto
