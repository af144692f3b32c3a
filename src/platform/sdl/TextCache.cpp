/*
 * Hands out a texture for a string in a given style, rasterising it only when no stored one fits.
 * Get builds a key from text and size and asks SizeIsChanging whether the string is being resized;
 * if so, and the exact size is not stored, it settles for a stock size that the caller scales
 * through the entry's scale. EndFrame has to run once per frame, as the resize test and the expiry
 * both count frames.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pelto::platform::sdl {

namespace {
void AppendColor(std::string& k, ui::Color c) {
  k += static_cast<char>(c.r);
  k += static_cast<char>(c.g);
  k += static_cast<char>(c.b);
  k += static_cast<char>(c.a);
}
void AppendInt(std::string& k, int v) {
  // The bar keeps neighbouring numbers apart: 1 then 23 differs from 12 then 3.
  k += std::to_string(v);
  k += '|';
}
}  // namespace

// Everything but the size and what scales with it.
std::string TextCache::TextKey(const FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style) {
  std::string k = std::to_string(reinterpret_cast<std::uintptr_t>(&fonts));
  k += '|';
  AppendInt(k, static_cast<int>(style.align));
  AppendInt(k, style.bold ? 1 : 0);
  if (style.outline > 0) AppendColor(k, style.outlineColor);
  for (const TextSpan& s : spans) {
    AppendColor(k, s.color);
    // The length marks where each span's text ends, so text that looks like a following colour or
    // number cannot blur two keys.
    AppendInt(k, static_cast<int>(s.text.size()));
    k += s.text;
  }
  return k;
}

std::string TextCache::SizeKey(const TextStyle& style) {
  std::string k = "#";
  AppendInt(k, style.pixelSize);
  AppendInt(k, style.wrapWidth);
  AppendInt(k, style.lineSpacing);
  AppendInt(k, style.outline);
  return k;
}

bool TextCache::SizeIsChanging(const std::string& textKey, int pixelSize) {
  SizesSeen& s = sizes_[textKey];
  if (s.frame != frame_) {
    // This frame's list becomes last frame's; after a gap there is nothing to compare with. Size
    // 20 in frame 7 and 21 in frame 8 is a change; 21 again in frame 9 is not.
    if (s.frame == frame_ - 1) s.last.swap(s.now);
    else s.last.clear();
    s.now.clear();
    s.frame = frame_;
  }
  auto has = [pixelSize](const std::vector<int>& v) { return std::find(v.begin(), v.end(), pixelSize) != v.end(); };
  if (!has(s.now)) s.now.push_back(pixelSize);
  return !s.last.empty() && !has(s.last);
}

TextCache::Item& TextCache::Make(std::string key, FontList& fonts, const std::vector<TextSpan>& spans,
                                 const TextStyle& style) {
  Item item;
  ++rasterised_;
  if (SurfacePtr s = TextRaster(fonts).Render(spans, style)) {
    item.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (item.texture) {
      SDL_SetTextureBlendMode(item.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(item.texture.get(), SDL_ScaleModeLinear);
      item.entry = {item.texture.get(), s->w, s->h, 1, NewSourceIds(1)};
    }
  }
  // Stored even without a texture, so a string that cannot be rendered is not tried again on each
  // draw.
  return items_.emplace(std::move(key), std::move(item)).first->second;
}

TextCache::Entry TextCache::Get(FontList& fonts, const std::vector<TextSpan>& spans, const TextStyle& style,
                                bool mayMake) {
  const std::string text = TextKey(fonts, spans, style);
  const bool changing = SizeIsChanging(text, style.pixelSize);
  std::string key = text + SizeKey(style);
  auto it = items_.find(key);
  if (it == items_.end() && changing) {
    // The next ladder size up, with what scales with it.
    int ladder = 4;
    while (ladder < style.pixelSize) ladder *= 2;
    // Size 21 climbs to 32, so k is 1.52: a wrap width of 210 becomes 320 and the entry's scale is
    // 21 / 32. Sizes 17 to 32 can thus share one texture while they change.
    const float k = static_cast<float>(ladder) / static_cast<float>(style.pixelSize);
    TextStyle big = style;
    big.pixelSize = ladder;
    big.wrapWidth = style.wrapWidth > 0 ? static_cast<int>(std::lround(style.wrapWidth * k)) : 0;
    big.lineSpacing = static_cast<int>(std::lround(style.lineSpacing * k));
    big.outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * k))) : 0;
    std::string bigKey = text + SizeKey(big);
    auto bit = items_.find(bigKey);
    if (bit == items_.end() && !mayMake) return {};
    Item& item = bit != items_.end() ? bit->second : Make(std::move(bigKey), fonts, spans, big);
    item.lastUsed = frame_;
    Entry e = item.entry;
    e.scale = 1 / k;
    return e;
  }
  if (it == items_.end() && !mayMake) return {};
  Item& item = it != items_.end() ? it->second : Make(std::move(key), fonts, spans, style);
  item.lastUsed = frame_;
  return item.entry;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = items_.begin(); it != items_.end();)
    it = frame_ - it->second.lastUsed > kKeepFrames ? items_.erase(it) : std::next(it);
  // Sizes seen in the frame just ended stay, as the next frame compares with them.
  for (auto it = sizes_.begin(); it != sizes_.end();)
    it = it->second.frame < frame_ - 1 ? sizes_.erase(it) : std::next(it);
}

}  // namespace pelto::platform::sdl
