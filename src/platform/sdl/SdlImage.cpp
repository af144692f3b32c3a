#include "platform/sdl/SdlImage.h"

#include <SDL_image.h>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/sdl/SdlLibs.h"

namespace pelto::platform::sdl {

std::shared_ptr<SdlImage> SdlImage::Decode(const std::string& file) {
  SdlLibs::Ensure();
  SurfacePtr raw(IMG_Load(file.c_str()));
  if (!raw) {
    Log::Error("image " + file + ": cannot decode: " + IMG_GetError());
    return nullptr;
  }
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    Log::Error("image " + file + ": cannot convert: " + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<SdlImage>(std::move(argb));
}

void SdlImage::InstallDecoder() {
  Assets::Inst().SetImageDecoder([](const std::string& file) -> std::shared_ptr<void> { return Decode(file); });
}

bool SdlImage::Opaque() {
  if (opaque_ >= 0) return opaque_ == 1;
  opaque_ = 1;
  for (int y = 0; y < surface_->h && opaque_ == 1; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < surface_->w; ++x) {
      if ((row[x] >> 24) != 0xFF) {
        opaque_ = 0;
        break;
      }
    }
  }
  return opaque_ == 1;
}

SDL_Surface* SdlImage::GreySurface() {
  if (grey_) return grey_.get();
  grey_ = NewArgbSurface(surface_->w, surface_->h);
  SDL_LockSurface(surface_.get());
  for (int y = 0; y < surface_->h; ++y) {
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey_->pixels) + y * grey_->pitch);
    for (int x = 0; x < surface_->w; ++x) {
      Uint32 p = src[x];
      Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
      dst[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(surface_.get());
  return grey_.get();
}

}  // namespace pelto::platform::sdl
