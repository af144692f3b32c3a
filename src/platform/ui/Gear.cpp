/*
 * Applies a controller page to an object. Each Apply() looks up the page's value, falls back to
 * the default and passes the result to the owner's setters; CaptureDefault() reads the matching
 * getters, so it has to run before a page without a value is applied. GearDisplay differs: it has
 * no default and tests only whether the page is listed.
 */
#include "platform/ui/Gear.h"

#include "platform/ui/GObject.h"

namespace pelto::ui {

namespace {
template <class M, class V>
const V& ValueFor(const M& values, int page, const V& def) {
  // Uses find(), so asking for an unlisted page adds no entry to the map. The result refers to the
  // map or to def and is valid only as long as they are.
  auto it = values.find(page);
  return it == values.end() ? def : it->second;
}
}  // namespace

void GearDisplay::Apply(GObject& owner, int page) { owner.SetGearShown(pages.count(page) > 0); }

void GearXY::Apply(GObject& owner, int page) { owner.SetPosition(ValueFor(values, page, defaultValue)); }
void GearXY::CaptureDefault(const GObject& owner) { defaultValue = owner.XY(); }

void GearSize::Apply(GObject& owner, int page) {
  const auto& v = ValueFor(values, page, defaultValue);
  owner.SetSize(v.width, v.height);
  owner.SetScale(v.scaleX, v.scaleY);
}
void GearSize::CaptureDefault(const GObject& owner) {
  defaultValue = {owner.Width(), owner.Height(), owner.ScaleX(), owner.ScaleY()};
}

void GearLook::Apply(GObject& owner, int page) {
  const auto& v = ValueFor(values, page, defaultValue);
  owner.SetAlpha(v.alpha);
  owner.SetRotation(v.rotation);
  owner.SetGrayed(v.grayed);
  owner.SetTouchable(v.touchable);
}
void GearLook::CaptureDefault(const GObject& owner) {
  defaultValue = {owner.Alpha(), owner.Rotation(), owner.Grayed(), owner.Touchable()};
}

void GearText::Apply(GObject& owner, int page) { owner.SetText(ValueFor(values, page, defaultValue)); }
void GearText::CaptureDefault(const GObject& owner) { defaultValue = owner.Text(); }

void GearIcon::Apply(GObject& owner, int page) { owner.SetIcon(ValueFor(values, page, defaultValue)); }
void GearIcon::CaptureDefault(const GObject& owner) { defaultValue = owner.Icon(); }

void GearColor::Apply(GObject& owner, int page) { owner.SetGearColor(ValueFor(values, page, defaultValue)); }
void GearColor::CaptureDefault(const GObject& owner) { defaultValue = owner.GearColor(); }

}  // namespace pelto::ui
