#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlImage.h"

namespace pelto::platform::sdl {

// Textures of decoded pictures for one renderer, made on first draw and kept
// while the picture lives (pictures are shared by the assets that hold them).
// For the software renderer, scaling a picture while blending it is the
// costly part of a frame, so upright pictures can also be kept pre-scaled to
// the pixel size they are shown at; a size unused for a while is dropped.
class ImageCache {
 public:
  static constexpr std::int64_t kKeepScaledFrames = 120;

  explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The picture's texture (its grey copy when `grey`), or null.
  SDL_Texture* Get(const std::shared_ptr<SdlImage>& image, bool grey);
  // The picture smoothly scaled to w x h pixels, made once per size. A size
  // asked for only once (a scale tween passes through many) gets no copy:
  // null, and the caller scales as it draws.
  SDL_Texture* GetScaled(const std::shared_ptr<SdlImage>& image, bool grey, int w, int h);
  // Ends a frame: releases textures of pictures nobody holds any more and
  // scaled copies not used lately.
  void EndFrame();
  size_t Size() const { return items_.size(); }
  size_t ScaledSize() const { return scaled_.size(); }

 private:
  struct Item {
    std::weak_ptr<SdlImage> owner;
    TexturePtr texture;
    std::int64_t lastUsed = 0;
  };
  using Key = std::tuple<const SdlImage*, bool, int, int>;  // picture, grey, size (0, 0 = own)
  SDL_Texture* Find(std::map<Key, Item>& in, const Key& key, const std::shared_ptr<SdlImage>& image);
  SDL_Texture* Store(std::map<Key, Item>& in, const Key& key, const std::shared_ptr<SdlImage>& image,
                     SDL_Surface* pixels);
  SDL_Renderer* renderer_;
  std::map<Key, Item> items_;
  std::map<Key, Item> scaled_;
  std::map<Key, std::int64_t> askedOnce_;  // sizes without a copy yet, by the frame they were asked in
  std::int64_t frame_ = 0;
};

}  // namespace pelto::platform::sdl
