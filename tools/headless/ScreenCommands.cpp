// The screens' side of the driver: `click VIEW PATH`, `text VIEW PATH`,
// `texts VIEW`, `tips`, `escape` (the Escape key of the window), `key`,
// `type`, `keyhold` and the state line's "screen" (the shown views, bottom
// to top) and "roleselect" (the role selection's role and difficulty).
#include <algorithm>
#include <cctype>

#include "Driver.h"
#include "app/AppMain.h"
#include "platform/ui/GList.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/InputSim.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattleDownFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/CardCom.h"
#include "ui/screens/KeyInput.h"
#include "ui/screens/LangUtils.h"
#include "ui/screens/RoleSelectPanel.h"
#include "ui/screens/TipDialog.h"
#include "ui/screens/ViewManager.h"
#include "ui/screens/ViewName.h"

namespace pelto::headless {
namespace {

bool IsIndex(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Child names joined by "/"; a number under a list is the item at that index.
ui::GObject* Resolve(ui::GComponent& from, const std::string& path, const std::string& cmd) {
  ui::GObject* at = &from;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto* comp = dynamic_cast<ui::GComponent*>(at);
    if (!comp) throw CommandError(cmd + ": \"" + part + "\" is under an object without children in \"" + path + "\"");
    auto* list = dynamic_cast<ui::GList*>(comp);
    if (list && IsIndex(part)) {
      int index = std::stoi(part);
      if (index >= list->NumItems())
        throw CommandError(cmd + ": list \"" + list->name + "\" has " + std::to_string(list->NumItems()) +
                           " items, no item " + part);
      at = list->GetChildAt(index);
    } else {
      at = comp->FindChild(part);
      if (!at) throw CommandError(cmd + ": no child \"" + part + "\" in \"" + path + "\"");
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

bool Reaches(ui::GObject* hit, const ui::GObject& obj) {
  for (ui::GObject* o = hit; o; o = o->Parent())
    if (o == &obj) return true;
  return false;
}

// Presses and releases through the real touch dispatch, at the object's
// centre or, when something lies on top there (a full-screen mask under its
// panel), at the first uncovered point of a grid over the object.
void Tap(ui::GObject& obj, const std::string& path) {
  for (const ui::GObject* o = &obj; o; o = o->Parent()) {
    if (!o->IsShown()) throw CommandError("click: \"" + path + "\" is hidden");
    if (!o->Touchable()) throw CommandError("click: \"" + path + "\" takes no touches");
  }
  ui::Vec2 centre = ui::InputSim::CenterOf(obj);
  ui::GObject* onCentre = ui::GRoot::Inst().HitTest(centre);
  if (Reaches(onCentre, obj)) return ui::InputSim::Tap(centre);
  constexpr int kGrid = 8;
  for (int gy = 0; gy <= kGrid; ++gy)
    for (int gx = 0; gx <= kGrid; ++gx) {
      float fx = (0.02f + 0.96f * gx / kGrid) * obj.Width(), fy = (0.02f + 0.96f * gy / kGrid) * obj.Height();
      ui::Vec2 p = obj.LocalToGlobal({fx, fy});
      if (Reaches(ui::GRoot::Inst().HitTest(p), obj)) return ui::InputSim::Tap(p);
    }
  throw CommandError("click: \"" + path + "\" is covered by \"" + (onCentre ? onCentre->name : std::string("nothing")) +
                     "\"");
}

// The shown view a[1], for the command a[0] (which also needs a PATH).
BasePanel& ShownView(const Args& a) {
  if (a.size() < 3) throw CommandError(a[0] + ": VIEW and PATH are needed");
  ViewManager* views = AppMain::Inst().ViewMgr();
  BasePanel* panel = views ? views->FindView(a[1]) : nullptr;
  if (!panel || !views->IsShown(a[1])) throw CommandError(a[0] + ": view " + a[1] + " is not shown");
  if (!panel->ContentPane()) throw CommandError(a[0] + ": view " + a[1] + " has no content");
  return *panel;
}

void Click(Driver&, const Args& a) {
  BasePanel& panel = ShownView(a);
  auto keep = panel.Self();
  Tap(*Resolve(*panel.ContentPane(), a[2], a[0]), a[2]);
}

// What a text, or a label's or button's title, reads on screen: a field with
// mark-up without its tags, a plain one exactly as it was set.
const ui::GTextField* TextOf(const ui::GObject& obj) {
  if (auto* text = dynamic_cast<const ui::GTextField*>(&obj)) return text;
  if (auto* comp = dynamic_cast<const ui::GComponent*>(&obj))
    return dynamic_cast<const ui::GTextField*>(comp->FindChild("title"));
  return nullptr;
}

// `text VIEW PATH`: {"text": "..."}.
void Text(Driver& d, const Args& a) {
  BasePanel& panel = ShownView(a);
  ui::GObject& obj = *Resolve(*panel.ContentPane(), a[2], a[0]);
  for (const ui::GObject* o = &obj; o; o = o->Parent())
    if (!o->IsShown()) throw CommandError("text: \"" + a[2] + "\" is hidden");
  const ui::GTextField* text = TextOf(obj);
  if (!text) throw CommandError("text: \"" + a[2] + "\" shows no text");
  d.Print(Json{{"text", text->PlainText()}});
}

// The shown texts under `obj`, by path as `click` takes them (list items by
// index), without mark-up; hidden branches are left out.
void CollectTexts(const ui::GObject& obj, const std::string& path, Json& out) {
  if (!obj.IsShown()) return;
  if (auto* text = dynamic_cast<const ui::GTextField*>(&obj)) {
    out[path] = text->PlainText();
    return;
  }
  auto* comp = dynamic_cast<const ui::GComponent*>(&obj);
  if (!comp) return;
  bool list = dynamic_cast<const ui::GList*>(comp) != nullptr;
  for (int i = 0; i < comp->NumChildren(); ++i) {
    const ui::GObject* child = comp->GetChildAt(i);
    std::string part = list ? std::to_string(i) : child->name;
    CollectTexts(*child, path.empty() ? part : path + "/" + part, out);
  }
}

// `texts VIEW`: what the player reads on a shown view.
void Texts(Driver& d, const Args& a) {
  if (a.size() < 2) throw CommandError("texts: VIEW is needed");
  ViewManager* views = AppMain::Inst().ViewMgr();
  BasePanel* panel = views ? views->FindView(a[1]) : nullptr;
  if (!panel || !views->IsShown(a[1]) || !panel->ContentPane())
    throw CommandError("texts: view " + a[1] + " is not shown");
  Json texts = Json::object();
  CollectTexts(*panel->ContentPane(), "", texts);
  d.Print(Json{{"texts", texts}});
}

// `tips`: the floating notices now on the screen, oldest first.
void Tips(Driver& d, const Args&) {
  Json tips = Json::array();
  ui::GRoot& root = ui::GRoot::Inst();
  for (int i = 0; i < root.NumChildren(); ++i)
    if (auto* tip = dynamic_cast<TipDialog*>(root.GetChildAt(i)))
      if (auto* text = dynamic_cast<ui::GTextField*>(tip->GetChild("tip"))) tips.push_back(text->PlainText());
  d.Print(Json{{"tips", tips}});
}

void Escape(Driver&, const Args&) {
  if (ViewManager* views = AppMain::Inst().ViewMgr()) views->EscapeTop();
}

// `key NAME`: a desktop key as the window passes it on (KeyInput's names).
void Key(Driver& d, const Args& a) {
  if (a.size() < 2) throw CommandError("key: NAME is needed");
  d.Print(Json{{"key", a[1]}, {"handled", KeyInput::Press(a[1])}});
}

// `type TEXT`: typed into the text field that has the focus (tap it first).
void Type(Driver&, const Args& a) {
  auto* in = dynamic_cast<ui::GTextInput*>(ui::GRoot::Inst().Focus());
  if (!in) throw CommandError("type: no text field has the focus");
  std::string text;
  for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
  in->InsertText(text);
}

// `keyhold`: the hand card held up by a key (-1 for none) and whether the
// cells show their keys.
void KeyHold(Driver& d, const Args&) {
  BattlePanel* panel = BattlePanel::Current();
  CardCom* hand = panel && panel->DownFrame ? panel->DownFrame->Hand() : nullptr;
  d.Print(Json{{"keyheld", hand ? hand->KeyHeldIndex() : -1},
               {"hints", panel && panel->CenterFrame && panel->CenterFrame->KeyHintsShown()}});
}

// `lang en|zh`: the settings' language choice; `lang` alone prints the one shown.
void Lang(Driver& d, const Args& a) {
  if (a.size() < 2) return d.Print(Json{{"lang", TextLangUtils::Code(LangUtils::Current())}});
  auto lang = TextLangUtils::FromCode(a[1]);
  if (!lang) throw CommandError("lang: expected 'en' or 'zh', not " + a[1]);
  LangUtils::Switch(*lang);
}

void Screen(Json& j) {
  ViewManager* views = AppMain::Inst().IsStarted() ? AppMain::Inst().ViewMgr() : nullptr;
  j["screen"] = views ? Json(views->ShownViews()) : Json::array();
  // The role selection's choice while it is shown.
  auto* select = views ? dynamic_cast<RoleSelectPanel*>(views->FindView(ViewName::RoleSelect)) : nullptr;
  if (select && views->IsShown(ViewName::RoleSelect))
    j["roleselect"] = Json{{"role", select->SelectRoleId()}, {"level", select->CurLevel()}};
  else j["roleselect"] = nullptr;
}

Registrar reg([](Registry& r) {
  r.AddCommand("click", {Click, true});
  r.AddCommand("text", {Text, true});
  r.AddCommand("escape", {Escape, true});
  r.AddCommand("key", {Key, true});
  r.AddCommand("type", {Type, true});
  r.AddCommand("keyhold", {KeyHold, true});
  r.AddCommand("texts", {Texts, true});
  r.AddCommand("tips", {Tips, true});
  r.AddCommand("lang", {Lang, true});
  r.AddState(0, Screen);
});

}  // namespace
}  // namespace pelto::headless
