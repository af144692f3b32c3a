// The window game. Until the screens exist it opens the portrait window,
// advances the frame clock in fixed steps and shows the frame count.
#include <SDL.h>

#include <string>

#include "app/GameRoot.h"
#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/curl/CurlHttpClient.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Log("cannot start SDL: %s", SDL_GetError());
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("Pelto", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!win) {
    SDL_Log("cannot open a window: %s", SDL_GetError());
    return 1;
  }
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC);
  pelto::platform::Http::Install(pelto::platform::MakeCurlHttpClient());
  pelto::GameRoot::OnCreate();
  auto& clock = pelto::platform::FrameClock::Inst();
  Uint64 last = SDL_GetPerformanceCounter();
  double pending = 0;
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) running = false;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    pending += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    for (int steps = 0; pending >= clock.kStep && steps < 4; ++steps) {
      clock.Step();
      pending -= clock.kStep;
    }
    if (pending > clock.kStep) pending = 0;  // too far behind: drop time rather than spiral
    SDL_SetWindowTitle(win, ("Pelto - frame " + std::to_string(clock.FrameCount())).c_str());
    SDL_SetRenderDrawColor(ren, 24, 20, 32, 255);
    SDL_RenderClear(ren);
    SDL_RenderPresent(ren);
    if (!ren) SDL_Delay(16);
  }
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
