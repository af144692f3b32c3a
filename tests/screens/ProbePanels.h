/*
 * Builds small panels that create their UI inside the constructor and append a word to one shared
 * log as they go, so that a test can read the order in which BasePanel runs its hooks. A probe
 * panel binds its children in OnInit, then counts button clicks and keeps the scale its content
 * had when shown. Two plainer panels set just the names they need before CreateUI.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "ui/screens/BasePanel.h"
#include "ui/screens/ComponentBinding.h"

namespace pelto::test {

// Panels of the fixture package "Probe" that record their hooks in order.
inline std::vector<std::string>& HookLog() {
  // The static of an inline function is one object for the whole process, so entries pile up
  // across panels and tests until a caller clears the list through the reference.
  static std::vector<std::string> log;
  return log;
}

template <int ShowKind>
class ProbePanelT : public BasePanel {
 public:
  static const ComponentBinding& Binding() {
    using B = ComponentBinding;
    static const B b{"Probe",
                     "ProbePanel",
                     {B::Child("okbtn", &ProbePanelT::okbtn), B::Child("label", &ProbePanelT::label),
                      B::Ctrl("c1", &ProbePanelT::c1)}};
    return b;
  }
  ProbePanelT() {
    // The counter belongs to one instantiation: ProbePage and ProbePopup count apart, and the
    // first of either gets Serial 1.
    static int made = 0;
    Serial = ++made;
    panelName = "Probe";
    pkgName = Binding().Package();
    objName = Binding().Component();
    ShowType = ShowKind;
    HookLog().push_back("ctor");
    CreateUI();
    HookLog().push_back("built");
  }
  void setItemExtension() override { HookLog().push_back("setItemExtension"); }
  void OnInit() override {
    BasePanel::OnInit();
    HookLog().push_back(ContentPane() ? "OnInit with content" : "OnInit without content");
    Binding().Apply(*this, *ContentPane());
    if (okbtn) okbtn->onClick.Add([this] { ++Clicks; });
  }
  void OnShown() override {
    BasePanel::OnShown();
    HookLog().push_back("OnShown");
    // Stays at -1 when there is no content, which a test can tell from a real scale.
    ScaleAtShown = ContentPane() ? ContentPane()->ScaleX() : -1;
  }

  int Serial = 0;
  int Clicks = 0;
  float ScaleAtShown = -1;
  ui::GButton* okbtn = nullptr;
  ui::GTextField* label = nullptr;
  ui::Controller* c1 = nullptr;
};

using ProbePage = ProbePanelT<BasePanel::ShowPage>;
using ProbePopup = ProbePanelT<BasePanel::ShowPopup>;

// Another panel class of the same package.
class OtherPanel : public BasePanel {
 public:
  OtherPanel() {
    panelName = "Other";
    pkgName = "Probe";
    objName = "OtherPanel";
    CreateUI();
  }
};

// A panel that names no package.
class NamelessPanel : public BasePanel {
 public:
  NamelessPanel() {
    panelName = "Nameless";
    CreateUI();
  }
};

}  // namespace pelto::test
