/*
 * Starts SDL_ttf and SDL_image on the first call and returns at once after that.
 */
#include "platform/sdl/SdlLibs.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/Errors.h"

namespace pelto::platform::sdl {

void SdlLibs::Ensure() {
  static bool started = false;
  if (started) return;
  if (TTF_WasInit() == 0 && TTF_Init() != 0)
    throw ContentError(std::string("SDL_ttf: cannot start: ") + TTF_GetError());
  const int want = IMG_INIT_PNG | IMG_INIT_JPG;
  // Only PNG is required; missing JPEG support does not throw.
  if ((IMG_Init(want) & IMG_INIT_PNG) == 0)
    throw ContentError(std::string("SDL_image: cannot start PNG support: ") + IMG_GetError());
  // Set last, so a call after a throw tries again.
  started = true;
}

}  // namespace pelto::platform::sdl
