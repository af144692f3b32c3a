#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/FontList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/ui/Canvas.h"

namespace pelto::platform::sdl {

// Spans and styles are the toolkit's; sizes here are output pixels.
using TextSpan = ui::TextSpan;
using TextStyle = ui::TextStyle;

inline SDL_Color ToSdl(ui::Color c) { return {c.r, c.g, c.b, c.a}; }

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
