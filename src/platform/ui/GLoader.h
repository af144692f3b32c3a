#pragma once
#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"

namespace pelto::ui {

enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree };

// Shows what a url names: a package image or component ("ui://Pkg/Name"), or
// an outside path, which the loader extension class resolves (the game's
// loader loads it from the packaged resources). The content is placed in
// ContentRect() by the fill mode and alignment. A component shown by a
// loader is its only child (scaled into ContentRect()); a renderer draws
// Texture() into ContentRect() and then the children as for any component.
class GLoader : public GComponent {
 public:
  GLoader();
  ~GLoader() override;

  const std::string& Url() const { return url_; }
  void SetUrl(const std::string& url);
  std::string Icon() const override { return url_; }
  void SetIcon(const std::string& url) override { SetUrl(url); }

  LoaderFill Fill() const { return fill_; }
  void SetFill(LoaderFill f);
  AlignType Align() const { return align_; }
  VertAlignType VertAlign() const { return valign_; }
  void SetAlign(AlignType a, VertAlignType v);
  Color Tint() const { return tint_; }
  void SetTint(Color c);
  Color GearColor() const override { return Tint(); }
  void SetGearColor(Color c) override { SetTint(c); }

  // What is shown: a picture, a component (drawn as the loader's content), or nothing.
  const std::shared_ptr<platform::Asset>& Texture() const { return texture_; }
  GObject* Component() const { return component_.get(); }
  // Where the content sits, in the loader's own space.
  Rect ContentRect() const { return content_; }

  void Dispose() override;

 protected:
  // Resolves a url that is not a package url. The base logs that no loader
  // extension is set and shows nothing.
  virtual void LoadExternal();
  virtual void FreeExternal() {}
  // For LoadExternal: the picture found for Url(), or null when there is none.
  void OnExternalLoaded(std::shared_ptr<platform::Asset> texture);
  void OnSizeChanged() override;

 private:
  void Clear();
  void LoadContent();
  void UpdateLayout();
  std::string url_;
  LoaderFill fill_ = LoaderFill::None;
  AlignType align_ = AlignType::Left;
  VertAlignType valign_ = VertAlignType::Top;
  Color tint_;
  std::shared_ptr<platform::Asset> texture_;
  std::shared_ptr<GObject> component_;
  Rect content_;
  bool external_ = false;
};

}  // namespace pelto::ui
