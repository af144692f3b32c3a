/*
 * Routes the rules' static calls to the implementation registered in the current world, and
 * derives its tables at compile time from the alternatives of ScreenRequest. An alternative's
 * index is both its bit in a disposal mask and its slot in the name table, so the two stay in step
 * when the variant is reordered. While nothing is registered, requests and disposals do nothing.
 */
#include "battle/Screens.h"

#include <array>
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

// Folds one bit per request type into a mask, with 0 for the types in OutsideBattle: Main at index
// 0 adds nothing, Battle at index 1 adds 2.
template <size_t... I>
constexpr std::uint32_t BattleViewBits(std::index_sequence<I...>) {
  return ((OutsideBattle<std::variant_alternative_t<I, ScreenRequest>> ? 0u : std::uint32_t{1} << I) | ...);
}
constexpr auto kRequestTypes = std::make_index_sequence<std::variant_size_v<ScreenRequest>>();
static_assert(std::variant_size_v<ScreenRequest> <= 32, "one bit per request type");

template <size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> ViewNames(std::index_sequence<I...>) {
  return {std::variant_alternative_t<I, ScreenRequest>::View...};
}
constexpr auto kViewNames = ViewNames(kRequestTypes);
}  // namespace

// The index is not checked. data() ends in a null because each View is a string literal.
const char* Screens::ViewName(std::size_t requestIndex) { return kViewNames[requestIndex].data(); }

int Screens::ViewIndex(std::string_view view) {
  // Returning here keeps view[0] below from reading an empty view.
  if (view.empty()) return -1;
  for (size_t i = 0; i < kViewNames.size(); ++i)  // length and first letter before the whole name
    if (kViewNames[i].size() == view.size() && kViewNames[i][0] == view[0] && kViewNames[i] == view)
      return static_cast<int>(i);
  return -1;
}

void Screens::DisposeViews(std::uint32_t requestBits) {
  for (size_t i = 0; i < kViewNames.size(); ++i)
    if (requestBits >> i & 1) DisposeView(ViewName(i));
}

Screens* Screens::Get() { return Registered(); }

void Screens::Register(Screens* screens) { Registered() = screens; }

// Clears the slot only if it still holds this object, so a late call from a replaced
// implementation leaves its successor registered.
void Screens::Unregister(Screens* screens) {
  if (Registered() == screens) Registered() = nullptr;
}

void Screens::DisposeBattleViews() {
  Screens* s = Registered();
  if (!s) return;
  s->DisposeViews(BattleViewBits(kRequestTypes));
  s->BattleViewsDisposed();
}

void Screens::Request(const ScreenRequest& request) {
  if (Screens* s = Registered()) s->Show(request);
}

}  // namespace pelto
