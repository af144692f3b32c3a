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
//
// A string whose size changes from frame to frame (a scale tween) would be
// rasterised anew every frame; while it does, it is drawn from a copy at the
// next size of a coarse ladder (powers of two) scaled down, and rasterised
// at its real size once the size holds.
class TextCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    int w = 0, h = 0;                // texture size in pixels
    float scale = 1;                 // pixels shown per texture pixel
    std::uint64_t id = 0;            // unique for the run (NewSourceIds)
  };
  static constexpr std::int64_t kKeepFrames = 300;

  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The texture of a string in a font list, made on first use; null when
  // there is nothing to draw, or when it is not made yet and `mayMake` is false.
  Entry Get(FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style, bool mayMake = true);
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
  // Sizes a string (keyed without its size) was drawn at, this frame and the last.
  struct SizesSeen {
    std::int64_t frame = -1;
    std::vector<int> last, now;
  };
  static std::string TextKey(const FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style);
  static std::string SizeKey(const TextStyle& style);
  bool SizeIsChanging(const std::string& textKey, int pixelSize);
  Item& Make(std::string key, FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style);
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Item> items_;
  std::unordered_map<std::string, SizesSeen> sizes_;
  std::int64_t frame_ = 0;
  int rasterised_ = 0;
};

}  // namespace pelto::platform::sdl
