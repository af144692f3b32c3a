#include "platform/sdl/ShapeCache.h"

#include <algorithm>
#include <cmath>

namespace pelto::platform::sdl {

namespace {
// The shape's place within its pixel box, to an eighth of a pixel, and its colour.
std::string KeyOf(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, float x0, float y0) {
  std::string k;
  k.reserve(verts.size() * 8 + 8);
  auto put = [&k](std::int32_t v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
  for (const SDL_Vertex& v : verts) {
    put(static_cast<std::int32_t>(std::lround((v.position.x - x0) * 8)));
    put(static_cast<std::int32_t>(std::lround((v.position.y - y0) * 8)));
  }
  const SDL_Color c = verts.front().color;
  put(static_cast<std::int32_t>(c.r << 24 | c.g << 16 | c.b << 8 | c.a));
  put(static_cast<std::int32_t>(indices.size()));
  for (int i : indices) put(i);
  return k;
}
}  // namespace

bool ShapeCache::Draw(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, bool& madeNow) {
  madeNow = false;
  if (verts.empty()) return false;
  float minX = verts[0].position.x, maxX = minX, minY = verts[0].position.y, maxY = minY;
  for (const SDL_Vertex& v : verts) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  const float x0 = std::floor(minX), y0 = std::floor(minY);
  const int w = static_cast<int>(std::ceil(maxX - x0)), h = static_cast<int>(std::ceil(maxY - y0));
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
  std::string key = KeyOf(verts, indices, x0, y0);
  Item* item = nullptr;
  if (auto it = items_.find(key); it != items_.end()) {
    item = &it->second;
  } else if (auto trial = trials_.find(key); trial != trials_.end()) {
    // At the same place on two frames running: kept.
    item = &(items_[key] = std::move(trial->second));
    trials_.erase(trial);
  } else {
    // Drawn through a texture even the first time: blending the triangles
    // directly costs several times more than making one.
    TexturePtr tex = Make(verts, indices, x0, y0, w, h);
    madeNow = true;
    if (!tex) return false;
    item = &(trials_[key] = Item{std::move(tex), w, h, frame_});
  }
  item->lastUsed = frame_;
  SDL_Rect to{static_cast<int>(x0), static_cast<int>(y0), item->w, item->h};
  SDL_RenderCopy(renderer_, item->texture.get(), nullptr, &to);
  return true;
}

TexturePtr ShapeCache::Make(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices, float x0, float y0,
                            int w, int h) {
  TexturePtr tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!tex) return nullptr;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, tex.get()) != 0) return nullptr;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  shifted_ = verts;
  for (SDL_Vertex& v : shifted_) v.position.x -= x0, v.position.y -= y0;
  // Unblended into the clear texture: it holds the shape's own colour and alpha.
  SDL_RenderGeometry(renderer_, nullptr, shifted_.data(), static_cast<int>(shifted_.size()), indices.data(),
                     static_cast<int>(indices.size()));
  SDL_SetRenderTarget(renderer_, before);
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  return tex;
}

void ShapeCache::EndFrame() {
  ++frame_;
  // A shape that moves leaves a texture a frame: they go at once.
  std::erase_if(trials_, [this](const auto& e) { return e.second.lastUsed < frame_ - 1; });
  if (frame_ % 60 != 0) return;
  std::erase_if(items_, [this](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace pelto::platform::sdl
