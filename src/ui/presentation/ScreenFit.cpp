/*
 * Moves an object sideways by as much as its box overhangs the root, leaving y alone.
 */
#include "ui/presentation/ScreenFit.h"

#include "platform/ui/GComponent.h"
#include "platform/ui/GRoot.h"

namespace pelto {

void KeepOnScreen(ui::GObject& obj) { KeepOnScreen(obj, obj); }

void KeepOnScreen(ui::GObject& obj, const ui::GObject& box) {
  ui::GComponent* parent = obj.Parent();
  if (!parent) return;
  float left = box.LocalToGlobal({0, 0}).x;
  float right = box.LocalToGlobal({box.Width(), 0}).x;
  float screen = ui::GRoot::Inst().Width();
  // On a root 1000 wide, a box from -30 to 70 shifts by 30 and one from 950 to 1050 by -50.
  float shift = left < 0 ? -left : (right > screen ? screen - right : 0);
  if (shift == 0) return;
  // The shift is in root units; converting two points gives it in the parent's units, which differ
  // under a scaled parent.
  ui::Vec2 g = obj.LocalToGlobal({0, 0});
  ui::Vec2 at = parent->GlobalToLocal(g);
  ui::Vec2 moved = parent->GlobalToLocal({g.x + shift, g.y});
  obj.SetX(obj.X() + (moved.x - at.x));
}

}  // namespace pelto
