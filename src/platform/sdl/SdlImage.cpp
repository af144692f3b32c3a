/*
 * Decodes picture files into 32-bit ARGB pixels and derives two further copies from them: one
 * scaled ahead while decoding, one grey on demand. InstallDecoder routes the PictureCache through
 * Decode, which reads the settings that ScaleAhead left in two atomics. Size and opacity are fixed
 * at construction, so they outlast ReleaseSurface, after which Surface reads the file again.
 */
#include "platform/sdl/SdlImage.h"

#include <SDL_image.h>

#include <atomic>
#include <cmath>

#include "platform/Log.h"
#include "platform/PictureCache.h"
#include "platform/sdl/SdlLibs.h"

namespace pelto::platform::sdl {

namespace {
SurfacePtr DecodeSurface(const std::string& file) {
  SurfacePtr raw(IMG_Load(file.c_str()));
  if (!raw) {
    Log::Error("image " + file + ": cannot decode: " + IMG_GetError());
    return nullptr;
  }
  SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) Log::Error("image " + file + ": cannot convert: " + SDL_GetError());
  return argb;
}

std::atomic<float> aheadScale{0};
std::atomic<int> aheadFromPixels{0};

// The size a large picture is scaled to ahead; none (0 x 0) for other pictures.
SDL_Point AheadSize(int w, int h) {
  const float scale = aheadScale.load();
  // A scale of 1 needs no copy, as the picture already has that size.
  if (scale <= 0 || scale == 1 || w * h < aheadFromPixels.load()) return {0, 0};
  return {static_cast<int>(std::lround(static_cast<float>(w) * scale)),
          static_cast<int>(std::lround(static_cast<float>(h) * scale))};
}

bool AllOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    // Rows are stepped by the pitch in bytes, as they may be padded beyond w pixels.
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}
}  // namespace

// The opacity scan runs here, on the thread that decodes.
SdlImage::SdlImage(SurfacePtr s, std::string file)
    : surface_(std::move(s)),
      file_(std::move(file)),
      w_(surface_->w),
      h_(surface_->h),
      opaque_(AllOpaque(surface_.get())),
      id_(NewSourceIds(2)) {}

std::shared_ptr<SdlImage> SdlImage::Decode(const std::string& file) {
  SdlLibs::Ensure();
  SurfacePtr argb = DecodeSurface(file);
  if (!argb) return nullptr;
  auto image = std::make_shared<SdlImage>(std::move(argb), file);
  // If scaling fails the copy is just null and the picture is still returned.
  if (auto [w, h] = AheadSize(image->w_, image->h_); w > 0 && h > 0)
    image->scaledAhead_ = StretchedCopy(image->surface_.get(), w, h);
  return image;
}

void SdlImage::ScaleAhead(float scale, int fromPixels) {
  // The threshold is stored first: AheadSize reads the scale first, so a loader thread that sees
  // the new scale also sees its threshold.
  aheadFromPixels = fromPixels;
  aheadScale = scale;
}

bool SdlImage::IsScaledAheadSize(int w, int h) const {
  // Worked out from the current settings, so it can still be true after the copy was taken.
  SDL_Point size = AheadSize(w_, h_);
  return size.x > 0 && size.x == w && size.y == h;
}

SurfacePtr SdlImage::TakeScaledAhead(int w, int h) {
  // A request for another size leaves the copy in place for a later one.
  if (!scaledAhead_ || scaledAhead_->w != w || scaledAhead_->h != h) return nullptr;
  return std::move(scaledAhead_);
}

void SdlImage::InstallDecoder(int loaderThreads) {
  SdlLibs::Ensure();  // before any loader thread decodes
  PictureCache::Inst().SetDecoder([](const std::string& file) -> std::shared_ptr<void> { return Decode(file); },
                                  loaderThreads);
}

SDL_Surface* SdlImage::Surface() {
  if (!surface_ && !file_.empty()) {
    Log::Info("image " + file_ + ": decoded again");
    surface_ = DecodeSurface(file_);
  }
  return surface_.get();
}

void SdlImage::ReleaseSurface() {
  if (!file_.empty()) surface_.reset();
}

SDL_Surface* SdlImage::GreySurface() {
  // The grey copy is held by itself, so ReleaseSurface does not drop it.
  if (grey_) return grey_.get();
  SDL_Surface* src = Surface();
  if (!src) return nullptr;
  grey_ = NewArgbSurface(src->w, src->h);
  SDL_LockSurface(src);
  for (int y = 0; y < src->h; ++y) {
    auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey_->pixels) + y * grey_->pitch);
    for (int x = 0; x < src->w; ++x) {
      Uint32 p = from[x];
      Uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Weighted brightness: the weights add up to 256, so the shift keeps white at 255, while
      // pure red gives 255 * 77 >> 8 = 76.
      Uint32 l = (r * 77 + g * 150 + b * 29) >> 8;
      dst[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(src);
  return grey_.get();
}

}  // namespace pelto::platform::sdl
