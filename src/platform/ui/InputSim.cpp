/*
 * Drives the interface from code. Taps and drags are built from the three touch calls, which go to
 * the route if one is set and to GRoot otherwise. ClickPath() finds an object by path, checks that
 * it can be touched, picks a point where a hit test reaches it and taps there; failures come back
 * as text for the caller to report.
 */
#include "platform/ui/InputSim.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/GComponent.h"
#include "platform/ui/GList.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextInput.h"

namespace pelto::ui {

namespace {
// One route shared by all callers; setting an empty function restores GRoot's dispatch.
InputSim::Route& CurrentRoute() {
  static InputSim::Route route;
  return route;
}
}  // namespace

void InputSim::SetRoute(Route route) { CurrentRoute() = std::move(route); }

void InputSim::TouchDown(Vec2 global, int touchId) {
  if (CurrentRoute()) return CurrentRoute()(Phase::Down, touchId, global);
  GRoot::Inst().TouchBegin(touchId, global);
}

void InputSim::TouchMove(Vec2 global, int touchId) {
  if (CurrentRoute()) return CurrentRoute()(Phase::Move, touchId, global);
  GRoot::Inst().TouchMove(touchId, global);
}

void InputSim::TouchUp(Vec2 global, int touchId) {
  if (CurrentRoute()) return CurrentRoute()(Phase::Up, touchId, global);
  GRoot::Inst().TouchEnd(touchId, global);
}

void InputSim::Tap(Vec2 global, int touchId) {
  TouchDown(global, touchId);
  TouchUp(global, touchId);
}

void InputSim::Drag(Vec2 from, Vec2 to, int steps, int touchId) {
  TouchDown(from, touchId);
  // At least one move is sent, which also keeps the division below from dividing by zero.
  steps = steps < 1 ? 1 : steps;
  for (int i = 1; i <= steps; ++i) {
    // From x 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100.
    float f = static_cast<float>(i) / static_cast<float>(steps);
    TouchMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, touchId);
  }
  TouchUp(to, touchId);
}

Vec2 InputSim::CenterOf(const GObject& obj) { return obj.LocalToGlobal({obj.Width() / 2, obj.Height() / 2}); }

namespace {
bool IsIndex(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Walks up from the hit object, so hitting a child of obj counts as reaching obj.
bool Reaches(const GObject* hit, const GObject& obj) {
  for (const GObject* o = hit; o; o = o->Parent())
    if (o == &obj) return true;
  return false;
}
}  // namespace

GObject* InputSim::Resolve(GComponent& from, const std::string& path, std::string& why) {
  GObject* at = &from;
  size_t start = 0;
  // The <= lets an empty path, or one ending in "/", look up a child with an empty name.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto* comp = dynamic_cast<GComponent*>(at);
    if (!comp) {
      why = "\"" + part + "\" is under an object without children in \"" + path + "\"";
      return nullptr;
    }
    auto* list = dynamic_cast<GList*>(comp);
    // Digits are an index only under a list; under other components they are an ordinary child
    // name.
    if (list && IsIndex(part)) {
      at = list->GetChildAt(std::stoi(part));
      if (!at) {
        why = "list \"" + list->name + "\" has " + std::to_string(list->NumItems()) + " items, no item " + part;
        return nullptr;
      }
    } else {
      at = comp->FindChild(part);
      if (!at) {
        why = "no child \"" + part + "\" in \"" + path + "\"";
        return nullptr;
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

std::string InputSim::ClickPath(GComponent& from, const std::string& path) {
  std::string why;
  GObject* obj = Resolve(from, path, why);
  if (!obj) return why;
  if (!obj->OnStage()) return "\"" + path + "\" is not on the screen";
  // Ancestors are checked too, since a hidden or untouchable parent rules out its children.
  for (const GObject* o = obj; o; o = o->Parent()) {
    if (!o->IsShown()) return "\"" + path + "\" is hidden";
    if (!o->Touchable()) return "\"" + path + "\" takes no touches";
  }
  GRoot& root = GRoot::Inst();
  Vec2 centre = CenterOf(*obj);
  GObject* onCentre = root.HitTest(centre);
  if (Reaches(onCentre, *obj)) {
    Tap(centre);
    return {};
  }
  // A full-screen mask under a popup's content covers the centre of little else.
  constexpr int kGrid = 8;
  for (int gy = 0; gy <= kGrid; ++gy)
    for (int gx = 0; gx <= kGrid; ++gx) {
      // Runs from 2% to 98% of each side in 9 steps, keeping off the edges: a width of 100 is
      // tried at 2, 14, 26 and so on up to 98.
      float fx = (0.02f + 0.96f * gx / kGrid) * obj->Width(), fy = (0.02f + 0.96f * gy / kGrid) * obj->Height();
      Vec2 p = obj->LocalToGlobal({fx, fy});
      if (!Reaches(root.HitTest(p), *obj)) continue;
      Tap(p);
      return {};
    }
  // Names what lies over the centre, not over the other grid points.
  return "\"" + path + "\" is covered by \"" + (onCentre ? onCentre->name : std::string("nothing")) + "\"";
}

// True means an input had the focus; one that is not editable still ignores the text.
bool InputSim::Type(const std::string& utf8) {
  auto* input = dynamic_cast<GTextInput*>(GRoot::Inst().Focus());
  if (!input) return false;
  input->InsertText(utf8);
  return true;
}

}  // namespace pelto::ui
