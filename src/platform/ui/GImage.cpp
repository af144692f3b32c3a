/*
 * Holds a picture's url, texture and tint. SetUrl fetches the texture unless the url is unchanged,
 * and an empty url clears it; SetTexture leaves the url as it was.
 */
#include "platform/ui/GImage.h"

#include "platform/ui/UIPackage.h"

namespace pelto::ui {

GImage::GImage() = default;

void GImage::SetUrl(const std::string& url) {
  if (url == url_) return;
  url_ = url;
  texture_ = url.empty() ? nullptr : UIPackage::GetImageByURL(url);
  Touched();
}

void GImage::SetTexture(std::shared_ptr<platform::Asset> t) {
  texture_ = std::move(t);
  Touched();
}

void GImage::SetTint(Color c) {
  tint_ = c;
  Touched();
}

}  // namespace pelto::ui
