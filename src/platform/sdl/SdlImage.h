#pragma once
#include <memory>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// A decoded picture: the handle the image decoder puts into picture assets
// (platform::Asset::handle). Textures are made from it per renderer
// (ImageCache); the grey copy, for disabled looks, is made on first use.
class SdlImage {
 public:
  explicit SdlImage(SurfacePtr s) : surface_(std::move(s)), id_(NewSourceIds(2)) {}

  // Decodes a PNG or JPEG with SDL_image; null (and a logged line) when the
  // file cannot be read.
  static std::shared_ptr<SdlImage> Decode(const std::string& file);
  // Makes platform::Assets decode every picture it loads through Decode.
  static void InstallDecoder();

  SDL_Surface* Surface() const { return surface_.get(); }
  SDL_Surface* GreySurface();
  // Every pixel fully opaque: such pictures are copied without blending.
  bool Opaque();
  // Unique for the run: the picture's, and its grey copy's.
  std::uint64_t SourceId(bool grey) const { return id_ + (grey ? 1 : 0); }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }

 private:
  SurfacePtr surface_;
  SurfacePtr grey_;
  int opaque_ = -1;  // unknown until asked
  std::uint64_t id_;
};

}  // namespace pelto::platform::sdl
