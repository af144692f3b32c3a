#include "platform/sdl/ImageCache.h"

namespace pelto::platform::sdl {

SDL_Texture* ImageCache::Get(const std::shared_ptr<SdlImage>& image, bool grey) {
  if (!image) return nullptr;
  auto key = std::make_pair(static_cast<const SdlImage*>(image.get()), grey);
  auto it = items_.find(key);
  // A freed picture's address may be reused by a new one: the weak owner tells.
  if (it != items_.end() && it->second.owner.lock() == image) return it->second.texture.get();
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, grey ? image->GreySurface() : image->Surface()));
  if (tex) SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_Texture* raw = tex.get();
  items_[key] = Item{image, std::move(tex)};
  return raw;
}

void ImageCache::Prune() {
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->second.owner.expired())
      it = items_.erase(it);
    else
      ++it;
  }
}

}  // namespace pelto::platform::sdl
