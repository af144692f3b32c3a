#pragma once
#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/ui/GObject.h"

namespace pelto::ui {

// A picture of a package, stretched over the object's size and tinted by
// Tint(). Texture() holds the loaded picture (handle filled by a renderer's
// decoder; headless it has only its size), or null when it could not load.
class GImage : public GObject {
 public:
  GImage();

  const std::string& Url() const { return url_; }
  // A package image url ("ui://Pkg/name"); the picture loads at once.
  void SetUrl(const std::string& url);
  const std::shared_ptr<platform::Asset>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<platform::Asset> t);
  Color Tint() const { return tint_; }
  void SetTint(Color c);
  Color GearColor() const override { return Tint(); }
  void SetGearColor(Color c) override { SetTint(c); }

 private:
  std::string url_;
  std::shared_ptr<platform::Asset> texture_;
  Color tint_;
};

}  // namespace pelto::ui
