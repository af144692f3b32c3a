/*
 * Counts show, hide and dispose calls on top of what ScreenRecorder does with them, so that a
 * caller can compare two values of Changes() to learn whether the screens were touched in between.
 */
#include "sim/SimScreens.h"

#include "battle/BattleData.h"
#include "battle/BattleMgr.h"

namespace pelto {

void SimScreens::Show(const ScreenRequest& request) {
  // Without a running battle the stock is drawn as for layer 1.
  if (std::holds_alternative<screen::Shop>(request)) {
    int layer = BattleMgr::Exists() && BattleMgr::Inst().Bdata ? BattleMgr::Inst().Bdata->BattleLayer : 1;
    shop = ShopFuns::DrawStock(layer);
  }
  // Goes up per call, even when the base finds nothing to change.
  ++changes;
  ScreenRecorder::Show(request);
}

void SimScreens::HideView(const std::string& view) {
  ++changes;
  ScreenRecorder::HideView(view);
}

void SimScreens::DisposeView(const std::string& view) {
  ++changes;
  ScreenRecorder::DisposeView(view);
}

void SimScreens::HideRequest(std::size_t requestIndex) {
  ++changes;
  ScreenRecorder::HideRequest(requestIndex);
}

void SimScreens::DisposeRequest(std::size_t requestIndex) {
  ++changes;
  ScreenRecorder::DisposeRequest(requestIndex);
}

void SimScreens::DisposeViews(std::uint32_t requestBits) {
  ++changes;
  ScreenRecorder::DisposeViews(requestBits);
}

}  // namespace pelto
