/*
 * Pairs an ARGB surface with a software renderer that draws into it, and writes the surface's
 * pixels out as a PNG.
 */
#include "platform/sdl/OffscreenTarget.h"

#include <SDL_image.h>

#include "platform/Errors.h"
#include "platform/sdl/SdlLibs.h"

namespace pelto::platform::sdl {

OffscreenTarget::OffscreenTarget(int w, int h) {
  SdlLibs::Ensure();
  surface_ = NewArgbSurface(w, h);
  if (!surface_)
    throw ContentError("off-screen target " + std::to_string(w) + "x" + std::to_string(h) + ": " + SDL_GetError());
  // The renderer draws into the surface without owning it, so the surface is made first and, by
  // member order, destroyed last.
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw ContentError(std::string("software renderer: ") + SDL_GetError());
}

bool OffscreenTarget::SavePng(const std::string& file, std::string& error) const {
  // The picture is opaque: write it without the surface's alpha channel.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGB24, 0));
  // IMG_GetError is SDL's own error string, so it covers a failed conversion too.
  if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace pelto::platform::sdl
