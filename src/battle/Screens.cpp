#include "battle/Screens.h"

#include <type_traits>
#include <utility>

#include "platform/GameWorld.h"

namespace pelto {
namespace {
// The current world's screens.
struct ScreensSlot {
  Screens* registered = nullptr;
};
Screens*& Registered() { return WorldLocal<ScreensSlot>().registered; }

// Views that outlive a battle: the menus' and the floating tip (no view).
template <class R>
constexpr bool OutsideBattle = std::is_same_v<R, screen::Main> || std::is_same_v<R, screen::HandBook> ||
                               std::is_same_v<R, screen::Rank> || std::is_same_v<R, screen::Tip>;

template <size_t... I>
void DisposeEachBattleView(Screens& s, std::index_sequence<I...>) {
  auto one = [&s]<class R>(const R*) {
    if constexpr (!OutsideBattle<R>) s.DisposeView(R::View);
  };
  (one(static_cast<const std::variant_alternative_t<I, ScreenRequest>*>(nullptr)), ...);
}
}  // namespace

Screens* Screens::Get() { return Registered(); }

void Screens::Register(Screens* screens) { Registered() = screens; }

void Screens::Unregister(Screens* screens) {
  if (Registered() == screens) Registered() = nullptr;
}

void Screens::DisposeBattleViews() {
  Screens* s = Registered();
  if (!s) return;
  DisposeEachBattleView(*s, std::make_index_sequence<std::variant_size_v<ScreenRequest>>());
  s->BattleViewsDisposed();
}

void Screens::Request(const ScreenRequest& request) {
  if (Screens* s = Registered()) s->Show(request);
}

}  // namespace pelto
