#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// On the software renderer, blending a translucent polygon pixel by pixel is
// the costly part of a frame (rounded panels, badges), far more than drawing
// it unblended into a texture of its own and copying that. Every shape is
// drawn so; one drawn at the same place in the pixel grid on two frames
// running keeps its texture, and one unused for a few seconds is dropped.
class ShapeCache {
 public:
  static constexpr std::int64_t kKeepFrames = 300;

  explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws the triangles (in output pixels, one colour) from a texture;
  // false when none could be made (the caller draws them).
  // `madeNow`: the texture was made now, which switched the render target.
  bool Draw(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, bool& madeNow);
  void EndFrame();
  // Shapes kept (drawn at one place on two frames running).
  size_t Size() const { return items_.size(); }

 private:
  struct Item {
    TexturePtr texture;
    int w = 0, h = 0;
    std::int64_t lastUsed = 0;
  };
  TexturePtr Make(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, float x0, float y0, int w,
                  int h);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Item> items_;
  std::unordered_map<std::string, Item> trials_;  // drawn on the last frame only
  std::vector<SDL_Vertex> shifted_;
  std::int64_t frame_ = 0;
};

}  // namespace pelto::platform::sdl
