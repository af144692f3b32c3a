#include "ui/presentation/ScreenFit.h"

#include "platform/ui/GComponent.h"
#include "platform/ui/GRoot.h"

namespace pelto {

void KeepOnScreen(ui::GObject& obj) {
  ui::GComponent* parent = obj.Parent();
  if (!parent) return;
  float left = obj.LocalToGlobal({0, 0}).x;
  float right = obj.LocalToGlobal({obj.Width(), 0}).x;
  float screen = ui::GRoot::Inst().Width();
  float shift = left < 0 ? -left : (right > screen ? screen - right : 0);
  if (shift == 0) return;
  ui::Vec2 g = obj.LocalToGlobal({0, 0});
  ui::Vec2 at = parent->GlobalToLocal(g);
  ui::Vec2 moved = parent->GlobalToLocal({g.x + shift, g.y});
  obj.SetX(obj.X() + (moved.x - at.x));
}

}  // namespace pelto
