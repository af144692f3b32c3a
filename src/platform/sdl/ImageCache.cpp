#include "platform/sdl/ImageCache.h"

namespace pelto::platform::sdl {

SDL_Texture* ImageCache::Find(std::map<Key, Item>& in, const Key& key, const std::shared_ptr<SdlImage>& image) {
  auto it = in.find(key);
  // A freed picture's address may be reused by a new one: the weak owner tells.
  if (it == in.end() || it->second.owner.lock() != image) return nullptr;
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

SDL_Texture* ImageCache::Store(std::map<Key, Item>& in, const Key& key, const std::shared_ptr<SdlImage>& image,
                               SDL_Surface* pixels) {
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, pixels));
  if (tex) {
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);  // smooth when rotated or stretched
  }
  SDL_Texture* raw = tex.get();
  in[key] = Item{image, std::move(tex), frame_};
  return raw;
}

SDL_Texture* ImageCache::Get(const std::shared_ptr<SdlImage>& image, bool grey) {
  if (!image) return nullptr;
  Key key{image.get(), grey, 0, 0};
  if (SDL_Texture* t = Find(items_, key, image)) return t;
  return Store(items_, key, image, grey ? image->GreySurface() : image->Surface());
}

SDL_Texture* ImageCache::GetScaled(const std::shared_ptr<SdlImage>& image, bool grey, int w, int h) {
  if (!image || w <= 0 || h <= 0) return nullptr;
  Key key{image.get(), grey, w, h};
  if (SDL_Texture* t = Find(scaled_, key, image)) return t;
  auto asked = askedOnce_.find(key);
  if (asked == askedOnce_.end() || asked->second < frame_ - 1) {
    askedOnce_[key] = frame_;
    return nullptr;
  }
  askedOnce_.erase(asked);
  SDL_Surface* src = grey ? image->GreySurface() : image->Surface();
  SurfacePtr scaled = NewArgbSurface(w, h);
  if (!scaled || SDL_SoftStretchLinear(src, nullptr, scaled.get(), nullptr) != 0) return nullptr;
  return Store(scaled_, key, image, scaled.get());
}

void ImageCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto it = items_.begin(); it != items_.end();)
    it = it->second.owner.expired() ? items_.erase(it) : std::next(it);
  for (auto it = scaled_.begin(); it != scaled_.end();)
    it = it->second.owner.expired() || frame_ - it->second.lastUsed > kKeepScaledFrames ? scaled_.erase(it)
                                                                                        : std::next(it);
  for (auto it = askedOnce_.begin(); it != askedOnce_.end();)
    it = it->second < frame_ - 1 ? askedOnce_.erase(it) : std::next(it);
}

}  // namespace pelto::platform::sdl
