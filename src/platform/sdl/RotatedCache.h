#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// For the software renderer: pictures and strings shown turned (cards fanned
// in a hand) kept as upright textures of their bounding box, so a frame
// copies them instead of rotating them again. Only a turn asked for on two
// frames running is kept (a rotation tween passes through many), and one
// unused for half a second is dropped.
class RotatedCache {
 public:
  static constexpr std::int64_t kKeepFrames = 30;
  struct Turned {
    SDL_Texture* texture = nullptr;  // null: not kept (yet), draw it turned
    int w = 0, h = 0;                // the bounding box, centred on the source's centre
    bool madeNow = false;            // the renderer's target was switched to make it
  };

  explicit RotatedCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `source` (unique id `sourceId`) shown w x h pixels, turned by `degrees` clockwise.
  Turned Get(std::uint64_t sourceId, SDL_Texture* source, int w, int h, double degrees);
  void EndFrame();
  size_t Size() const { return items_.size(); }

 private:
  using Key = std::tuple<std::uint64_t, int, int, long>;  // source, size, hundredths of a degree
  struct Item {
    TexturePtr texture;
    int w = 0, h = 0;
    std::int64_t lastUsed = 0;
  };
  Item Make(SDL_Texture* source, int w, int h, double degrees);
  SDL_Renderer* renderer_;
  std::map<Key, Item> items_;
  std::map<Key, std::int64_t> askedOnce_;
  std::int64_t frame_ = 0;
};

}  // namespace pelto::platform::sdl
