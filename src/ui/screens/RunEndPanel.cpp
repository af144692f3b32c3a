/*
 * Drives the two screens that close a run. RunEndPanel does the shared work: it builds the
 * binding, fills the statistics, layer and seed when shown, and calls the virtual clickOk from the
 * button. DeadPanel and GameEndPanel add their view name, their component and the RunFlow call
 * that clickOk makes.
 */
#include "ui/screens/RunEndPanel.h"

#include "battle/RunFlow.h"
#include "config/LangTemp.h"
#include "items/RoleExData.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "ui/screens/AnaCom.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewName.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
constexpr int kSeedWord = 71;    // "Seed $"
constexpr int kNoSeedWord = 76;  // a run begun on the generator as it stood
constexpr int kLayerWord = 100;  // "Layer $"
}  // namespace

// Returned by value and not kept in a static here, because the table depends on the component;
// each subclass caches its own.
ComponentBinding RunEndPanel::BindingOf(const char* component) {
  using B = ComponentBinding;
  return B{"LayerEnd",
           component,
           {B::Child("ana", &RunEndPanel::anacom), B::Child("okbtn", &RunEndPanel::okbtn),
            B::Child("layer", &RunEndPanel::layertext), B::Child("seed", &RunEndPanel::seedtext)}};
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
  // The constructor took objName from the subclass's binding, so the table built here names the
  // same component.
  BindingOf(objName.c_str()).Apply(static_cast<RunEndPanel&>(*this), *ContentPane());
  if (okbtn)
    okbtn->onClick.Add([this] {
      // clickOk ends the run and may release the panel, so it is held until the handler returns.
      auto keep = Self();
      clickOk();
    });
}

void RunEndPanel::OnShown() {
  BasePanel::OnShown();
  if (anacom) anacom->SetData();
  const auto& role = GameData::Player() ? GameData::Player()->Role : nullptr;
  if (layertext && role) layertext->SetText(LangTemp::Format(kLayerWord, role->GameLayer));
  if (seedtext && role && role->Exdata) {
    int seed = role->Exdata->Seed;
    // Zero counts as a seed and is printed; only a negative value gets the no-seed word.
    seedtext->SetText(seed < 0 ? LangTemp::Get(kNoSeedWord) : LangTemp::Format(kSeedWord, seed));
  }
}

// Binding is a static method, so it can be called here before the DeadPanel part of the object
// exists.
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
