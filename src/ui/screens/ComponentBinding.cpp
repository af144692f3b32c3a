/*
 * Tests a class's table of names against a built component, for binding and for checking. Both
 * ways go through Problem, so they judge an entry alike: ApplyRaw logs a failure and goes on to
 * the next entry, while Check gathers the lines and stores nothing.
 */
#include "ui/screens/ComponentBinding.h"

#include "platform/Log.h"

namespace pelto {
namespace {
// GetTransition logs a missing name; the check only asks.
bool HasTransition(const ui::GComponent& c, const std::string& name) {
  for (int i = 0; i < c.NumTransitions(); ++i)
    if (c.GetTransitionAt(i)->name == name) return true;
  return false;
}
}  // namespace

std::string ComponentBinding::Problem(const Entry& e, const ui::GComponent& content) const {
  switch (e.what) {
    case What::Controller: return content.FindController(e.name) ? "" : "missing controller (bound by the game)";
    case What::Transition: return HasTransition(content, e.name) ? "" : "missing transition (bound by the game)";
    case What::Child: break;
  }
  const ui::GObject* o = content.FindChild(e.name);
  if (!o) return "missing child (bound by the game as a " + e.kind + ")";
  // An entry without a fits test accepts whatever child has the name.
  if (e.fits && !e.fits(*o)) return "the child is not a " + e.kind + " (as the game binds it)";
  return "";
}

// The owner arrives untyped, and each entry's store casts it back to the class its field belongs
// to; an object of another class would be written through a wrong pointer.
void ComponentBinding::ApplyRaw(void* owner, ui::GComponent& content) const {
  for (const Entry& e : entries_) {
    std::string why = Problem(e, content);
    if (!why.empty()) {
      platform::Log::Error("GameUI/" + pkg_ + " " + component_ + " " + e.name + ": " + why);
      continue;  // the field keeps null
    }
    e.store(owner, content);
  }
}

void ComponentBinding::Check(const ui::GComponent& content, std::vector<std::string>& problems) const {
  for (const Entry& e : entries_) {
    std::string why = Problem(e, content);
    if (!why.empty()) problems.push_back("GameUI/" + pkg_ + " " + component_ + " " + e.name + ": " + why);
  }
}

}  // namespace pelto
