#pragma once
#include <cstdlib>

// The backend's tests never need a display.
inline void UseNoDisplay() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
