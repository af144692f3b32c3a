#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/ScreenRequest.h"

namespace pelto {

// The one way the rules reach the screens: a typed request to show a view,
// and the few hides and disposals the run flow makes. The view manager
// implements it in the game; a ScreenRecorder serves the driver's views that
// have no panel yet, the tests and a simulator. Without a registered
// implementation every request is dropped, so the rules play the same.
class Screens {
 public:
  virtual ~Screens() = default;

  virtual void Show(const ScreenRequest& request) = 0;
  // Takes a shown view off; it stays built for its next show.
  virtual void HideView(const std::string& view) = 0;
  // Destroys a built view; nothing when it is not built.
  virtual void DisposeView(const std::string& view) = 0;
  // Destroys the views of the request types whose bits are set (bit i: the
  // type of index i in ScreenRequest), lowest first; by default one
  // DisposeView each.
  virtual void DisposeViews(std::uint32_t requestBits);
  // A battle's views are gone: what else the screens show of it goes too.
  virtual void BattleViewsDisposed() {}
  // HideView and DisposeView of the view request type `requestIndex` opens:
  // an implementation that keeps its views by type skips the name.
  virtual void HideRequest(std::size_t requestIndex) { HideView(ViewName(requestIndex)); }
  virtual void DisposeRequest(std::size_t requestIndex) { DisposeView(ViewName(requestIndex)); }

  // R's index among the request types.
  template <class R, std::size_t I = 0>
  static constexpr std::size_t RequestIndex() {
    if constexpr (std::is_same_v<R, std::variant_alternative_t<I, ScreenRequest>>) return I;
    else return RequestIndex<R, I + 1>();
  }

  // The view a request type opens, by its index in ScreenRequest; and the
  // index of the type that opens `view` (-1: none, or a tip's "").
  static const char* ViewName(std::size_t requestIndex);
  static int ViewIndex(std::string_view view);

  // The current world's registered implementation, or null.
  static Screens* Get();
  static void Register(Screens* screens);
  static void Unregister(Screens* screens);

  // The rules' calls, each to the registered implementation.
  static void Request(const ScreenRequest& request);
  template <class R>
  static void Hide() {
    if (Screens* s = Get()) s->HideRequest(RequestIndex<R>());
  }
  template <class R>
  static void Dispose() {
    if (Screens* s = Get()) s->DisposeRequest(RequestIndex<R>());
  }
  // The battle view and every view a battle opens over it (all but the
  // menus' views): clearing a battle leaves none of its popups behind.
  static void DisposeBattleViews();
};

}  // namespace pelto
