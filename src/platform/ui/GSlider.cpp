/*
 * Turns touches into value changes. The three listeners share touchId_, so moves and the end of
 * another touch are ignored; a changed value is stored before onChanged fires.
 */
#include "platform/ui/GSlider.h"

#include <algorithm>
#include <cmath>

namespace pelto::ui {

GSlider::GSlider() {
  onTouchBegin.Add([this](EventContext& ctx) {
    touchId_ = ctx.touchId;
    UpdateFromTouch(ctx.pos);
  });
  onTouchMove.Add([this](EventContext& ctx) {
    if (ctx.touchId == touchId_) UpdateFromTouch(ctx.pos);
  });
  onTouchEnd.Add([this](EventContext& ctx) {
    if (ctx.touchId == touchId_) touchId_ = -1;
  });
}

void GSlider::SetGripColor(Color c) {
  grip_ = c;
  Touched();
}

void GSlider::UpdateFromTouch(Vec2 global) {
  if (Width() <= 0) return;
  // Clamped, so a drag past either edge stops at Min() or Max().
  float r = std::clamp(GlobalToLocal(global).x / Width(), 0.0f, 1.0f);
  double v = Min() + (Max() - Min()) * r;
  if (wholeNumbers_) v = std::round(v);
  if (v == Value()) return;
  SetValue(v);
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  ctx.data = v;
  onChanged.Call(ctx);
}

}  // namespace pelto::ui
