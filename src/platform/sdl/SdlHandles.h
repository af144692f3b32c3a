#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace pelto::platform::sdl {

// Owning pointers for the SDL objects this backend creates.
struct SdlDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// Ids for pixel sources (pictures, rendered strings) that stay unique for the
// whole run, unlike addresses, which a freed object's successor may reuse.
// Pictures are made on the loader threads too.
inline std::uint64_t NewSourceIds(int count) {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(static_cast<std::uint64_t>(count));
}

// A transparent 32-bit surface with straight alpha, the layout every picture
// and text raster of the backend uses.
inline SurfacePtr NewArgbSurface(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

// The picture smoothly scaled to w x h, or null.
inline SurfacePtr StretchedCopy(SDL_Surface* src, int w, int h) {
  SurfacePtr scaled = NewArgbSurface(w, h);
  if (!scaled || SDL_SoftStretchLinear(src, nullptr, scaled.get(), nullptr) != 0) return nullptr;
  return scaled;
}

}  // namespace pelto::platform::sdl
