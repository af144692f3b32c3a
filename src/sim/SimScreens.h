#pragma once
#include "battle/ScreenRecorder.h"
#include "items/ShopFuns.h"

namespace pelto {

// The screens of a simulated run: recorded, with no pictures. A shop's wares
// are drawn when it opens, as its screen draws them, so the game's generator
// sees the same draws as in the game.
class SimScreens : public ScreenRecorder {
 public:
  void Show(const ScreenRequest& request) override {
    if (std::holds_alternative<screen::Shop>(request)) shop = ShopFuns::DrawStock(Layer());
    ScreenRecorder::Show(request);
  }
  // The wares of the shop opened last.
  ShopStock shop;

 private:
  static int Layer();
};

}  // namespace pelto
