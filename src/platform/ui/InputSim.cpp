#include "platform/ui/InputSim.h"

#include "platform/ui/GComponent.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"

namespace pelto::ui {

void InputSim::TouchDown(Vec2 global, int touchId) { GRoot::Inst().TouchBegin(touchId, global); }
void InputSim::TouchMove(Vec2 global, int touchId) { GRoot::Inst().TouchMove(touchId, global); }
void InputSim::TouchUp(Vec2 global, int touchId) { GRoot::Inst().TouchEnd(touchId, global); }

void InputSim::Tap(Vec2 global, int touchId) {
  TouchDown(global, touchId);
  TouchUp(global, touchId);
}

void InputSim::Drag(Vec2 from, Vec2 to, int steps, int touchId) {
  TouchDown(from, touchId);
  steps = steps < 1 ? 1 : steps;
  for (int i = 1; i <= steps; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(steps);
    TouchMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, touchId);
  }
  TouchUp(to, touchId);
}

Vec2 InputSim::CenterOf(const GObject& obj) { return obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2}); }

std::string InputSim::ClickPath(GComponent& from, const std::string& path) {
  GObject* obj = from.GetChildByPath(path);
  if (!obj) return "no child at \"" + path + "\"";
  if (!obj->OnStage()) return "\"" + path + "\" is not on the screen";
  for (const GObject* o = obj; o; o = o->Parent()) {
    if (!o->IsShown()) return "\"" + path + "\" is hidden";
    if (!o->Touchable()) return "\"" + path + "\" takes no touches";
  }
  Vec2 c = CenterOf(*obj);
  GObject* hit = GRoot::Inst().HitTest(c);
  bool reaches = false;
  for (GObject* o = hit; o; o = o->Parent())
    if (o == obj) reaches = true;
  if (!reaches) {
    if (!hit) return "\"" + path + "\" takes no touches";
    return "\"" + path + "\" is covered by \"" + hit->name + "\"";
  }
  Tap(c);
  return {};
}

bool InputSim::Type(const std::string& utf8) {
  auto* input = dynamic_cast<GTextInput*>(GRoot::Inst().Focus());
  if (!input) return false;
  input->InsertText(utf8);
  return true;
}

}  // namespace pelto::ui
