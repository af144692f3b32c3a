#include "platform/sdl/ImageCache.h"

namespace pelto::platform::sdl {

ImageCache::ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* ImageCache::Find(std::map<Key, Item>& in, const Key& key, const std::shared_ptr<SdlImage>& image) {
  auto it = in.find(key);
  // A freed picture's address may be reused by a new one: the weak owner tells.
  if (it == in.end() || it->second.owner.lock() != image) return nullptr;
  it->second.lastUsed = frame_;
  return it->second.texture.get();
}

SDL_Texture* ImageCache::Store(std::map<Key, Item>& in, const Key& key, const std::shared_ptr<SdlImage>& image,
                               SDL_Surface* pixels) {
  ++made_;
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, pixels));
  if (tex) {
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);  // smooth when rotated or stretched
  }
  SDL_Texture* raw = tex.get();
  in[key] = Item{image, std::move(tex), frame_};
  return raw;
}

SDL_Texture* ImageCache::Get(const std::shared_ptr<SdlImage>& image, bool grey, bool mayMake) {
  if (!image) return nullptr;
  Key key{image.get(), grey, 0, 0};
  if (SDL_Texture* t = Find(items_, key, image)) return t;
  if (!mayMake) return nullptr;
  SDL_Surface* pixels = grey ? image->GreySurface() : image->Surface();
  if (!pixels) return nullptr;
  SDL_Texture* tex = Store(items_, key, image, pixels);
  if (tex && !software_ && !grey && image->Width() * image->Height() >= kReleaseFromPixels) image->ReleaseSurface();
  return tex;
}

SDL_Texture* ImageCache::GetScaled(const std::shared_ptr<SdlImage>& image, bool grey, int w, int h, bool mayMake) {
  if (!image || w <= 0 || h <= 0) return nullptr;
  Key key{image.get(), grey, w, h};
  if (SDL_Texture* t = Find(scaled_, key, image)) return t;
  if (auto job = scaling_.find(key); job != scaling_.end()) {
    job->second.lastAsked = frame_;
    if (job->second.copy.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    SurfacePtr done = job->second.copy.get();
    scaling_.erase(job);
    return done ? Store(scaled_, key, image, done.get()) : nullptr;
  }
  // A copy made on the decoding thread is only a texture away, cheaper than scaling as drawn.
  if (!grey)
    if (SurfacePtr ahead = image->TakeScaledAhead(w, h)) return Store(scaled_, key, image, ahead.get());
  if (!mayMake) return nullptr;
  auto asked = askedOnce_.find(key);
  if (asked == askedOnce_.end() || asked->second < frame_ - 1) {
    askedOnce_[key] = frame_;
    return nullptr;
  }
  askedOnce_.erase(asked);
  SDL_Surface* src = grey ? image->GreySurface() : image->Surface();
  if (!src) return nullptr;
  if (src->w * src->h >= kScaleAheadFromPixels) {
    // The job holds the picture, so its pixels (and its address in the key) stay.
    scaling_[key] = {std::async(std::launch::async, [image, src, w, h] { return StretchedCopy(src, w, h); }), frame_};
    return nullptr;
  }
  SurfacePtr scaled = StretchedCopy(src, w, h);
  return scaled ? Store(scaled_, key, image, scaled.get()) : nullptr;
}

std::size_t ImageCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto* in : {&items_, &scaled_})
    for (auto& [key, item] : *in) {
      int w = 0, h = 0;
      if (item.texture && SDL_QueryTexture(item.texture.get(), nullptr, nullptr, &w, &h) == 0)
        bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
  return bytes;
}

void ImageCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  // On the software renderer a picture drawn only at other sizes needs no texture of its own.
  for (auto it = items_.begin(); it != items_.end();)
    it = it->second.owner.expired() || (software_ && frame_ - it->second.lastUsed > kKeepScaledFrames)
             ? items_.erase(it)
             : std::next(it);
  // A large picture's copy at the window's scale stays while the picture does: the
  // screen it belongs to is likely shown again, and scaling it then would cost that frame.
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    auto image = it->second.owner.lock();
    const auto& [pic, grey, w, h] = it->first;
    bool keep = image && (frame_ - it->second.lastUsed <= kKeepScaledFrames || image->IsScaledAheadSize(w, h));
    it = keep ? std::next(it) : scaled_.erase(it);
  }
  // A copy nobody asks for any more is not kept (nor its picture by the job).
  for (auto it = scaling_.begin(); it != scaling_.end();)
    it = it->second.lastAsked < frame_ - 2 &&
                 it->second.copy.wait_for(std::chrono::seconds(0)) == std::future_status::ready
             ? scaling_.erase(it)
             : std::next(it);
  for (auto it = askedOnce_.begin(); it != askedOnce_.end();)
    it = it->second < frame_ - 1 ? askedOnce_.erase(it) : std::next(it);
}

}  // namespace pelto::platform::sdl
