#include "battle/ScreenRecorder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pelto {
namespace {
template <size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> ViewNames(std::index_sequence<I...>) {
  return {std::variant_alternative_t<I, ScreenRequest>::View...};
}
constexpr auto kViewNames = ViewNames(std::make_index_sequence<std::variant_size_v<ScreenRequest>>());

// The index of the request type that opens `view`; -1 for an unknown name or a tip's "".
int IndexOfView(std::string_view view) {
  if (view.empty()) return -1;
  for (size_t i = 0; i < kViewNames.size(); ++i)
    if (kViewNames[i] == view) return static_cast<int>(i);
  return -1;
}

bool Has(std::uint32_t bits, int index) { return index >= 0 && (bits >> index & 1) != 0; }
}  // namespace

void ScreenRecorder::Show(const ScreenRequest& request) {
  if (kept > 0) requests.push_back(request);
  if (requests.size() > kept) requests.pop_front();
  const std::string view = ViewOf(request);
  if (view.empty()) return;  // a tip is no view

  const auto index = request.index();
  auto it = std::find_if(views.begin(), views.end(), [&](const ScreenRequest& r) { return r.index() == index; });
  if (it == views.end()) views.push_back(request);
  else *it = request;
  builtBits |= std::uint32_t{1} << index;
  Hide(static_cast<int>(index), view);
  shown.push_back(view);
  shownBits |= std::uint32_t{1} << index;

  // A pick waits until completed, whichever way the callback is reached.
  const auto* show = std::get_if<screen::CardShow>(&request);
  if (!show || !show->choice.callback) return;
  CardChoice choice = show->choice;
  choice.callback = [this, cb = show->choice.callback](const CardChoice::CardList& picked) {
    pending.reset();
    cb(picked);
  };
  pending = std::move(choice);
}

void ScreenRecorder::Hide(int index, std::string_view view) {
  if (!Has(shownBits, index)) return;
  shown.erase(std::remove(shown.begin(), shown.end(), view), shown.end());
  shownBits &= ~(std::uint32_t{1} << index);
}

void ScreenRecorder::HideView(const std::string& view) { Hide(IndexOfView(view), view); }

void ScreenRecorder::DisposeView(const std::string& view) {
  const int index = IndexOfView(view);
  Hide(index, view);
  if (!Has(builtBits, index)) return;  // a battle's clearing disposes many views never built
  const auto built = static_cast<size_t>(index);
  views.erase(std::remove_if(views.begin(), views.end(), [&](const ScreenRequest& r) { return r.index() == built; }),
              views.end());
  builtBits &= ~(std::uint32_t{1} << index);
}

bool ScreenRecorder::HasView(std::string_view view) const { return Has(builtBits, IndexOfView(view)); }

bool ScreenRecorder::IsShown(std::string_view view) const {
  return std::find(shown.begin(), shown.end(), view) != shown.end();
}

std::deque<ScreenRequest> ScreenRecorder::TakeRequests() {
  auto out = std::move(requests);
  requests.clear();
  return out;
}

bool ScreenRecorder::CompleteChoice(const std::vector<int>& indices) {
  if (!pending) return false;
  CardChoice::CardList picked;
  for (int i : indices) {
    if (i < 0 || i >= static_cast<int>(pending->cards.size())) return false;
    const auto& card = pending->cards[static_cast<size_t>(i)];
    if (std::find(picked.begin(), picked.end(), card) == picked.end()) picked.push_back(card);
  }
  if (static_cast<int>(picked.size()) > pending->num) return false;
  auto cb = pending->callback;  // the call clears pending
  cb(picked);
  return true;
}

}  // namespace pelto
