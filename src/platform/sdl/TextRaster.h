#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/FontList.h"
#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// A piece of text in one colour (colour mark-up splits a text into spans).
struct TextSpan {
  std::string text;  // UTF-8
  SDL_Color color{255, 255, 255, 255};
};

// How a text is laid out, in output pixels.
struct TextStyle {
  enum class Align { Left, Center, Right };
  int pixelSize = 24;
  int wrapWidth = 0;  // 0: lines break only at '\n'
  Align align = Align::Left;
  int lineSpacing = 0;
  bool bold = false;
  int outline = 0;  // stroke width in pixels, 0 for none
  SDL_Color outlineColor{0, 0, 0, 255};
};

// Rasterises text at its real pixel size onto one transparent surface,
// choosing the face glyph by glyph (FontList::FaceFor) and sitting every run
// on a common baseline. Returns null for text with nothing to draw.
class TextRaster {
 public:
  explicit TextRaster(FontList& fonts) : fonts_(fonts) {}
  SurfacePtr Render(const std::vector<TextSpan>& spans, const TextStyle& style);

 private:
  struct Glyph {
    char32_t cp;
    int span;
    int face;
    int advance;
  };
  using Line = std::vector<Glyph>;
  std::vector<Line> Layout(const std::vector<TextSpan>& spans, const TextStyle& style);
  SurfacePtr RenderLine(const Line& line, const std::vector<TextSpan>& spans, const TextStyle& style, int ascent,
                        int height);
  FontList& fonts_;
};

}  // namespace pelto::platform::sdl
