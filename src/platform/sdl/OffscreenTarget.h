#pragma once
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// A picture-sized drawing target in memory: SDL's software renderer on a
// surface. Needs no display, so the driver and the tests draw screens with it.
class OffscreenTarget {
 public:
  OffscreenTarget(int w, int h);  // throws platform::ContentError when SDL cannot make it

  SDL_Renderer* Renderer() const { return renderer_.get(); }
  SDL_Surface* Surface() const { return surface_.get(); }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }

  // Writes the drawn picture; false (and SDL's reason in `error`) on failure.
  bool SavePng(const std::string& file, std::string& error) const;

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
};

}  // namespace pelto::platform::sdl
