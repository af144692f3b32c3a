/*
 * Shows a short notice for a gained card or treasure and disposes it when its transition ends.
 * Each constructor passes its view name and binding to Open, which builds the content and so
 * reaches OnInit, where the fields are bound. ShowWithData unpacks the request, ShowByData fills
 * the item and calls Show, and OnShown then starts the transition.
 */
#include "ui/screens/AddItemPanels.h"

#include "app/AppMain.h"
#include "items/CardData.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "ui/battle/CardItem.h"
#include "ui/battle/TreasureGrid.h"
#include "ui/screens/ComponentBinding.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto {

void AddItemPanel::Open(const char* view, const ComponentBinding& binding) {
  // The names must be set before CreateUI, which gives up when the package or component name is
  // empty. Taking both from the binding keeps the built component and the bound one the same.
  panelName = view;
  pkgName = binding.Package();
  objName = binding.Component();
  ShowType = ShowPopup;
  CreateUI();
}

void AddItemPanel::OnInit() {
  BasePanel::OnInit();
  SetTouchable(false);
}

void AddItemPanel::OnShown() {
  BasePanel::OnShown();
  // One notice at a time: a newer gain replaces the other kind's notice.
  const char* other = panelName == ViewName::AddCard ? ViewName::AddTreasure : ViewName::AddCard;
  if (ViewManager* views = AppMain::Inst().ViewMgr()) views->DisposeView(other);
  // Weak, because a notice of the other kind may dispose this one while t0 is still playing.
  std::weak_ptr<ui::GObject> weak = Self();
  auto done = [weak] {
    if (auto self = weak.lock()) self->Dispose();
  };
  if (t0) t0->Play(done);
  else done();
}

const ComponentBinding& AddCardPanel::Binding() {
  using B = ComponentBinding;
  static const B b{"AddItem",
                   "AddCardPanel",
                   {B::Child("card", &AddCardPanel::card), B::Trans("t0", &AddCardPanel::t0)}};
  return b;
}

// Open is called here and not in the base constructor, where the virtual OnInit would resolve to
// AddItemPanel's and card would stay unbound.
AddCardPanel::AddCardPanel() { Open(ViewName::AddCard, Binding()); }

void AddCardPanel::OnInit() {
  AddItemPanel::OnInit();
  Binding().Apply(*this, *ContentPane());
}

void AddCardPanel::ShowWithData(const std::any& data) {
  // The pointer form of any_cast gives null for an empty any or another type, so a wrong request
  // is logged instead of throwing.
  const auto* c = std::any_cast<WorldPtr<CardData>>(&data);
  if (!c || !*c) {
    platform::Log::Error("AddCard shown without its card");
    return;
  }
  ShowByData(*c);
}

void AddCardPanel::ShowByData(const WorldPtr<CardData>& c) {
  if (card) card->SetData(c);
  Show();
}

const ComponentBinding& AddTreasurePanel::Binding() {
  using B = ComponentBinding;
  static const B b{"AddItem",
                   "AddTreasurePanel",
                   {B::Child("grid", &AddTreasurePanel::grid), B::Trans("t0", &AddTreasurePanel::t0)}};
  return b;
}

AddTreasurePanel::AddTreasurePanel() { Open(ViewName::AddTreasure, Binding()); }

void AddTreasurePanel::OnInit() {
  AddItemPanel::OnInit();
  Binding().Apply(*this, *ContentPane());
}

void AddTreasurePanel::ShowWithData(const std::any& data) {
  const auto* t = std::any_cast<WorldPtr<TreasureData>>(&data);
  if (!t || !*t) {
    platform::Log::Error("AddTreasure shown without its treasure");
    return;
  }
  ShowByData(*t);
}

void AddTreasurePanel::ShowByData(const WorldPtr<TreasureData>& t) {
  if (grid) grid->SetData(t);
  Show();
}

}  // namespace pelto
