#pragma once

namespace pelto::ui {
class GObject;
}

namespace pelto {

// Moves a floating text sideways so its whole box lies on the screen root:
// a number over the left column or on the role's portrait is not cut off.
void KeepOnScreen(ui::GObject& obj);
// The same, moving `obj` so that its child `box` lies on the screen.
void KeepOnScreen(ui::GObject& obj, const ui::GObject& box);

}  // namespace pelto
