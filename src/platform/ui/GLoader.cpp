/*
 * Turns a url into one piece of content, either a texture or a child component, and works out the
 * rectangle it fills. A new url clears the old content, then loads from a package or hands over to
 * LoadExternal, whose result arrives through OnExternalLoaded. Package loading, resizing and
 * changes of fill or alignment lead to UpdateLayout, which keeps content_ in step.
 */
#include "platform/ui/GLoader.h"

#include "platform/ui/LogOnce.h"
#include "platform/ui/UIPackage.h"

namespace pelto::ui {

GLoader::GLoader() = default;
GLoader::~GLoader() = default;

void GLoader::SetUrl(const std::string& url) {
  if (url == url_) return;
  Clear();
  url_ = url;
  if (!url_.empty()) LoadContent();
  Touched();
}

void GLoader::Clear() {
  // FreeExternal runs while url_ still holds the old url, since SetUrl stores the new one only
  // after Clear.
  if (external_) FreeExternal();
  external_ = false;
  texture_.reset();
  if (component_) {
    RemoveChild(component_.get());
    component_.reset();
  }
  content_ = {};
}

void GLoader::LoadContent() {
  std::string pkg, item;
  if (!UIPackage::ParseURL(url_, pkg, item)) {
    // Set before LoadExternal so that the next Clear calls FreeExternal, whether or not a picture
    // arrived.
    external_ = true;
    LoadExternal();
    return;
  }
  UIPackage* p = UIPackage::GetByName(pkg);
  if (p && p->GetImage(item)) {
    texture_ = p->LoadImage(item);
  } else if (p && p->HasComponent(item)) {
    component_ = p->CreateComponent(item);
    if (component_) AddChild(component_);
  } else {
    LogErrorOnce("UI: loader \"" + name + "\": nothing at " + url_);
  }
  UpdateLayout();
}

void GLoader::LoadExternal() { LogErrorOnce("UI: loader \"" + name + "\": no loader extension to load " + url_); }

void GLoader::OnExternalLoaded(std::shared_ptr<platform::Asset> texture) {
  if (!texture) LogErrorOnce("UI: loader \"" + name + "\": cannot load " + url_);
  texture_ = std::move(texture);
  UpdateLayout();
  Touched();
}

void GLoader::SetFill(LoaderFill f) {
  fill_ = f;
  UpdateLayout();
}

void GLoader::SetAlign(AlignType a, VertAlignType v) {
  align_ = a;
  valign_ = v;
  UpdateLayout();
}

void GLoader::SetTint(Color c) {
  tint_ = c;
  Touched();
}

void GLoader::OnSizeChanged() { UpdateLayout(); }

void GLoader::UpdateLayout() {
  float sw = 0, sh = 0;
  if (texture_) {
    sw = static_cast<float>(texture_->width);
    sh = static_cast<float>(texture_->height);
  } else if (component_) {
    sw = component_->Width();
    sh = component_->Height();
  } else {
    content_ = {};
    return;
  }
  float W = Width(), H = Height();
  float cw = sw, ch = sh;
  auto uniform = [&](float s) {
    cw = sw * s;
    ch = sh * s;
  };
  switch (fill_) {
    case LoaderFill::None: break;
    case LoaderFill::Scale:
      // The smaller ratio makes the whole content fit: a 200x200 picture in a 100x50 loader gets
      // min(0.5, 0.25), so 50x50, and centring puts it at x 25, y 0.
      if (sw > 0 && sh > 0) uniform(std::min(W / sw, H / sh));
      break;
    case LoaderFill::ScaleMatchHeight:
      if (sh > 0) uniform(H / sh);
      break;
    case LoaderFill::ScaleMatchWidth:
      if (sw > 0) uniform(W / sw);
      break;
    case LoaderFill::ScaleFree:
      cw = W;
      ch = H;
      break;
  }
  float x = align_ == AlignType::Left ? 0 : align_ == AlignType::Center ? (W - cw) / 2 : W - cw;
  float y = valign_ == VertAlignType::Top ? 0 : valign_ == VertAlignType::Middle ? (H - ch) / 2 : H - ch;
  content_ = {x, y, cw, ch};
  if (component_) {
    component_->SetXY(x, y);
    // A source side of zero keeps scale 1, which avoids dividing by zero.
    component_->SetScale(sw > 0 ? cw / sw : 1, sh > 0 ? ch / sh : 1);
  }
  Touched();
}

void GLoader::Dispose() {
  if (IsDisposed()) return;
  auto keep = Self();
  // Clear precedes the base call, so FreeExternal still sees a loader that is not disposed.
  Clear();
  GComponent::Dispose();
}

}  // namespace pelto::ui
