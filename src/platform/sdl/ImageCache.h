#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlImage.h"

namespace pelto::platform::sdl {

// Textures of decoded pictures for one renderer, made on first draw and kept
// while the picture lives (pictures are shared by the assets that hold them).
class ImageCache {
 public:
  explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The picture's texture (its grey copy when `grey`), or null.
  SDL_Texture* Get(const std::shared_ptr<SdlImage>& image, bool grey);
  // Releases the textures of pictures nobody holds any more.
  void Prune();
  size_t Size() const { return items_.size(); }

 private:
  struct Item {
    std::weak_ptr<SdlImage> owner;
    TexturePtr texture;
  };
  SDL_Renderer* renderer_;
  std::map<std::pair<const SdlImage*, bool>, Item> items_;
};

}  // namespace pelto::platform::sdl
