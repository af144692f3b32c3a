#include "platform/sdl/TextCache.h"

#include <cstdint>

namespace pelto::platform::sdl {

namespace {
void AppendColor(std::string& k, SDL_Color c) {
  k += static_cast<char>(c.r);
  k += static_cast<char>(c.g);
  k += static_cast<char>(c.b);
  k += static_cast<char>(c.a);
}
void AppendInt(std::string& k, int v) {
  k += std::to_string(v);
  k += '|';
}
}  // namespace

std::string TextCache::Key(const FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style) {
  std::string k = std::to_string(reinterpret_cast<std::uintptr_t>(&fonts));
  k += '|';
  AppendInt(k, style.pixelSize);
  AppendInt(k, style.wrapWidth);
  AppendInt(k, static_cast<int>(style.align));
  AppendInt(k, style.lineSpacing);
  AppendInt(k, style.outline);
  AppendInt(k, style.bold ? 1 : 0);
  if (style.outline > 0) AppendColor(k, style.outlineColor);
  for (const TextSpan& s : spans) {
    AppendColor(k, s.color);
    AppendInt(k, static_cast<int>(s.text.size()));
    k += s.text;
  }
  return k;
}

const TextCache::Entry* TextCache::Get(FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style) {
  std::string key = Key(fonts, spans, style);
  auto it = items_.find(key);
  if (it == items_.end()) {
    Item item;
    ++rasterised_;
    if (SurfacePtr s = TextRaster(fonts).Render(spans, style)) {
      item.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
      if (item.texture) {
        SDL_SetTextureBlendMode(item.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(item.texture.get(), SDL_ScaleModeLinear);
        item.entry = {item.texture.get(), s->w, s->h};
      }
    }
    it = items_.emplace(std::move(key), std::move(item)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.entry.texture ? &it->second.entry : nullptr;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = items_.begin(); it != items_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames)
      it = items_.erase(it);
    else
      ++it;
  }
}

}  // namespace pelto::platform::sdl
