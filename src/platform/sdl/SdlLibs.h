#pragma once

namespace pelto::platform::sdl {

// Starts the SDL libraries the backend draws with (SDL_ttf, SDL_image) once
// per process. No display is needed: off-screen drawing uses the software
// renderer on a surface. Throws platform::ContentError when a library fails.
class SdlLibs {
 public:
  static void Ensure();
};

}  // namespace pelto::platform::sdl
