/*
 * Get hands out textures holding a source already turned; an empty result tells the caller to turn
 * it itself. The first ask for a key is only noted, and a repeat soon after has Make render the
 * copy that later asks reuse. EndFrame must run once per frame, since both the repeat test and the
 * expiry count its frames.
 */
#include "platform/sdl/RotatedCache.h"

#include <cmath>

namespace pelto::platform::sdl {

RotatedCache::Turned RotatedCache::Get(std::uint64_t sourceId, SDL_Texture* source, int w, int h, double degrees) {
  // Angles are rounded to a hundredth of a degree, so 12.344 and 12.341 share one copy.
  Key key{sourceId, w, h, std::lround(degrees * 100)};
  auto it = items_.find(key);
  if (it != items_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.w, it->second.h, false};
  }
  auto asked = askedOnce_.find(key);
  // A note from frame 7 still counts in frame 8 but not in frame 9, where asking starts over.
  if (asked == askedOnce_.end() || asked->second < frame_ - 1) {
    askedOnce_[key] = frame_;
    return {};
  }
  askedOnce_.erase(asked);
  Item item = Make(source, w, h, degrees);
  if (!item.texture) return {nullptr, 0, 0, true};
  item.lastUsed = frame_;
  Turned t{item.texture.get(), item.w, item.h, true};
  items_.emplace(key, std::move(item));
  return t;
}

RotatedCache::Item RotatedCache::Make(SDL_Texture* source, int w, int h, double degrees) {
  const double r = degrees * 3.14159265358979 / 180.0;
  const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
  Item item;
  // The upright box around the turned picture: 100 x 50 at 30 degrees needs 111.6 x 93.3, so 112 x
  // 94, plus 2 each way as a margin.
  item.w = static_cast<int>(std::ceil(w * c + h * s)) + 2;
  item.h = static_cast<int>(std::ceil(w * s + h * c)) + 2;
  item.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, item.w, item.h));
  if (!item.texture) return {};
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, item.texture.get()) != 0) return {};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // The source's own pixels, turned: no tint and no blending here; both
  // apply when the turned copy is drawn.
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_FRect dst{(item.w - w) / 2.0f, (item.h - h) / 2.0f, static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderCopyExF(renderer_, source, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
  SDL_SetTextureBlendMode(source, mode);
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(item.texture.get(), SDL_BLENDMODE_BLEND);
  return item;
}

void RotatedCache::EndFrame() {
  ++frame_;
  for (auto it = askedOnce_.begin(); it != askedOnce_.end();)
    it = it->second < frame_ - 1 ? askedOnce_.erase(it) : std::next(it);
  if (frame_ % 10 != 0) return;
  // Swept on every tenth frame, so a copy goes 31 to 40 frames after its last use.
  for (auto it = items_.begin(); it != items_.end();)
    it = frame_ - it->second.lastUsed > kKeepFrames ? items_.erase(it) : std::next(it);
}

}  // namespace pelto::platform::sdl
