#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/TextRaster.h"

namespace pelto::platform::sdl {

// Textures of rendered strings for one renderer, keyed by text, colours and
// layout. Rasterising is the costly part of drawing text, and most strings
// stay the same from frame to frame; a string unused for a few seconds is
// dropped.
class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  static constexpr std::int64_t kKeepFrames = 300;

  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The texture of a string in a font list, made on first use; null when
  // there is nothing to draw.
  const Entry* Get(FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style);
  // Ends a drawn frame: strings not used lately are released.
  void EndFrame();

  size_t Size() const { return items_.size(); }
  int Rasterised() const { return rasterised_; }

 private:
  struct Item {
    TexturePtr texture;
    Entry entry;
    std::int64_t lastUsed = 0;
  };
  static std::string Key(const FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Item> items_;
  std::int64_t frame_ = 0;
  int rasterised_ = 0;
};

}  // namespace pelto::platform::sdl
