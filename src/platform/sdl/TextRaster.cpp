#include "platform/sdl/TextRaster.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "platform/Utf8Utils.h"

namespace pelto::platform::sdl {

namespace {
// Ideographs and kana may break anywhere; Latin text breaks at spaces.
bool BreaksAnywhere(char32_t cp) { return cp >= 0x2E80; }

// Chinese closing punctuation never begins a line: the character before it
// goes down with it.
bool NeverStartsLine(char32_t cp) {
  static constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？',
                                          U'）', U'」', U'』', U'”',  U'’',  U'…',  U'％'};
  return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

// One run in its colour, with the stroke drawn under it when asked for.
SurfacePtr RenderRun(FontList& fonts, int face, const std::string& utf8, ui::Color color, const TextStyle& style) {
  SurfacePtr fill(TTF_RenderUTF8_Blended(fonts.Font(face, style.pixelSize, 0, style.bold), utf8.c_str(), ToSdl(color)));
  if (!fill || style.outline <= 0) return fill;
  SurfacePtr stroke(TTF_RenderUTF8_Blended(fonts.Font(face, style.pixelSize, style.outline, style.bold), utf8.c_str(),
                                           ToSdl(style.outlineColor)));
  if (!stroke) return fill;
  SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect dst{style.outline, style.outline, fill->w, fill->h};
  SDL_BlitSurface(fill.get(), nullptr, stroke.get(), &dst);
  return stroke;
}
}  // namespace

std::vector<TextRaster::Line> TextRaster::Layout(const std::vector<TextSpan>& spans, const TextStyle& style) {
  std::vector<Line> lines(1);
  int width = 0;
  int lastBreak = -1;  // index in the current line after which it may break
  for (int si = 0; si < static_cast<int>(spans.size()); ++si) {
    for (char32_t cp : Utf8Utils::Decode(spans[si].text)) {
      if (cp == U'\r' || cp == 0) continue;  // a NUL would end the run SDL_ttf draws
      if (cp == U'\n') {
        lines.emplace_back();
        width = 0;
        lastBreak = -1;
        continue;
      }
      int face = fonts_.FaceFor(cp);
      int adv = 0;
      TTF_GlyphMetrics32(fonts_.Font(face, style.pixelSize, 0, style.bold), cp, nullptr, nullptr, nullptr, nullptr,
                         &adv);
      Line& line = lines.back();
      if (style.wrapWidth > 0 && width + adv > style.wrapWidth && !line.empty() && cp != U' ') {
        // Back to the last space for a Latin word; right here before an
        // ideograph, or inside a word longer than the whole line.
        Line next;
        if (lastBreak >= 0 && !BreaksAnywhere(cp)) {
          next.assign(line.begin() + lastBreak + 1, line.end());
          line.resize(lastBreak + 1);
        } else if (NeverStartsLine(cp) && line.size() >= 2 && BreaksAnywhere(line.back().cp)) {
          next.push_back(line.back());
          line.pop_back();
        }
        while (!line.empty() && line.back().cp == U' ') line.pop_back();
        lines.push_back(std::move(next));
        width = 0;
        for (const Glyph& g : lines.back()) width += g.advance;
        lastBreak = -1;
      }
      Line& cur = lines.back();
      if (cp == U' ' && cur.empty() && lines.size() > 1 && style.wrapWidth > 0)
        continue;  // no leading space after a wrap
      cur.push_back({cp, si, face, adv});
      width += adv;
      if (cp == U' ' || BreaksAnywhere(cp)) lastBreak = static_cast<int>(cur.size()) - 1;
    }
  }
  return lines;
}

SurfacePtr TextRaster::RenderLine(const Line& line, const std::vector<TextSpan>& spans, const TextStyle& style,
                                  int ascent, int height) {
  // Runs of one face and one colour, each rendered by SDL_ttf in one call.
  struct Run {
    int face;
    int span;
    std::string utf8;
  };
  std::vector<Run> runs;
  for (const Glyph& g : line) {
    if (runs.empty() || runs.back().face != g.face || runs.back().span != g.span) runs.push_back({g.face, g.span, {}});
    Utf8Utils::Append(runs.back().utf8, g.cp);
  }
  std::vector<std::pair<SurfacePtr, int>> pieces;  // surface, top offset
  int width = 0;
  for (const Run& r : runs) {
    SurfacePtr s = RenderRun(fonts_, r.face, r.utf8, spans[r.span].color, style);
    if (!s) continue;
    width += s->w;
    pieces.emplace_back(std::move(s), ascent - TTF_FontAscent(fonts_.Font(r.face, style.pixelSize, 0, style.bold)));
  }
  if (width == 0) return nullptr;
  SurfacePtr out = NewArgbSurface(width, height);
  int x = 0;
  for (auto& [s, top] : pieces) {
    // Runs sit side by side: copy them, blending onto transparency would darken the edges.
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, top, s->w, s->h};
    SDL_BlitSurface(s.get(), nullptr, out.get(), &dst);
    x += s->w;
  }
  return out;
}

SurfacePtr TextRaster::Render(const std::vector<TextSpan>& spans, const TextStyle& style) {
  std::vector<Line> lines = Layout(spans, style);
  std::set<int> faces = {0};
  for (const Line& l : lines)
    for (const Glyph& g : l) faces.insert(g.face);
  int ascent = 0, descent = 0;
  for (int f : faces) {
    TTF_Font* font = fonts_.Font(f, style.pixelSize, 0, style.bold);
    ascent = std::max(ascent, TTF_FontAscent(font));
    descent = std::max(descent, -TTF_FontDescent(font));
  }
  const int lineHeight = ascent + descent + 2 * std::max(0, style.outline);
  std::vector<SurfacePtr> rendered;
  int width = 0;
  for (const Line& l : lines) {
    rendered.push_back(l.empty() ? nullptr : RenderLine(l, spans, style, ascent, lineHeight));
    if (rendered.back()) width = std::max(width, rendered.back()->w);
  }
  if (width == 0) return nullptr;
  const int n = static_cast<int>(lines.size());
  SurfacePtr out = NewArgbSurface(width, n * lineHeight + (n - 1) * style.lineSpacing);
  for (int i = 0; i < n; ++i) {
    if (!rendered[i]) continue;
    int w = rendered[i]->w;
    int x = style.align == TextStyle::Align::Left     ? 0
            : style.align == TextStyle::Align::Center ? (width - w) / 2
                                                      : width - w;
    SDL_SetSurfaceBlendMode(rendered[i].get(), SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, i * (lineHeight + style.lineSpacing), w, lineHeight};
    SDL_BlitSurface(rendered[i].get(), nullptr, out.get(), &dst);
  }
  return out;
}

}  // namespace pelto::platform::sdl
