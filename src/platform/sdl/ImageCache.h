#pragma once
#include <SDL.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <tuple>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlImage.h"

namespace pelto::platform::sdl {

// Textures of decoded pictures for one renderer, made on first draw (or
// ahead of it) and kept while the picture lives (pictures are shared by the
// assets that hold them). For the software renderer, scaling a picture while
// blending it is the costly part of a frame, so upright pictures can also be
// kept pre-scaled to the pixel size they are shown at; a size unused for a
// while is dropped, and so is a picture's own size there. A GPU renderer
// holds its own copy of the pixels: a large picture's decoded pixels are let
// go once its texture is made.
class ImageCache {
 public:
  static constexpr std::int64_t kKeepScaledFrames = 120;
  static constexpr int kReleaseFromPixels = 512 * 512;
  // Copies of pictures this large are scaled on a thread of their own, and
  // drawn scaled as they are until the copy comes.
  static constexpr int kScaleAheadFromPixels = 256 * 256;

  explicit ImageCache(SDL_Renderer* renderer);

  // The picture's texture (its grey copy when `grey`), or null (also when it
  // is not made yet and `mayMake` is false).
  SDL_Texture* Get(const std::shared_ptr<SdlImage>& image, bool grey, bool mayMake = true);
  // The picture smoothly scaled to w x h pixels, made once per size. A size
  // asked for only once (a scale tween passes through many) gets no copy:
  // null, and the caller scales as it draws.
  SDL_Texture* GetScaled(const std::shared_ptr<SdlImage>& image, bool grey, int w, int h, bool mayMake = true);
  // Textures made so far.
  int Made() const { return made_; }
  // Ends a frame: releases textures of pictures nobody holds any more and
  // scaled copies not used lately.
  void EndFrame();
  size_t Size() const { return items_.size(); }
  // Bytes of the textures held (4 a pixel), for measuring.
  std::size_t Bytes() const;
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
  struct Scaling {
    std::future<SurfacePtr> copy;
    std::int64_t lastAsked = 0;
  };
  std::map<Key, Scaling> scaling_;
  std::map<Key, std::int64_t> askedOnce_;  // sizes without a copy yet, by the frame they were asked in
  std::int64_t frame_ = 0;
  bool software_ = false;
  int made_ = 0;
};

}  // namespace pelto::platform::sdl
