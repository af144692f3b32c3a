/*
 * Keeps the state of the screens in memory instead of drawing them. Show logs the request, stores
 * it as the view's data and puts the view on top; Hide takes it off the shown list, while Dispose
 * also drops the stored data. The bit sets mirror the list and the stored requests, so they must
 * change together. A card choice with a callback stays pending until that callback runs, normally
 * through CompleteChoice.
 */
#include "battle/ScreenRecorder.h"

#include <algorithm>

#include "items/CardData.h"

namespace pelto {
namespace {
// A negative index counts as absent, which makes Hide and Dispose do nothing for it.
bool Has(std::uint32_t bits, int index) { return index >= 0 && (bits >> index & 1) != 0; }
}  // namespace

void ScreenRecorder::Show(const ScreenRequest& request) {
  if (kept > 0) requests.push_back(request);
  // With kept at 2, a third request makes the size 3 and the oldest goes; with 0 nothing was
  // added.
  if (requests.size() > kept) requests.pop_front();
  const auto index = request.index();
  if (index == RequestIndex<screen::Tip>()) return;  // a tip is no view

  views[index] = request;
  builtBits |= std::uint32_t{1} << index;
  // Removes an earlier entry first, so a view shown again moves to the top instead of being listed
  // twice.
  Hide(static_cast<int>(index));
  shown.push_back(static_cast<std::uint8_t>(index));
  shownBits |= std::uint32_t{1} << index;
  namesStale = true;

  // A pick waits until completed, whichever way the callback is reached.
  const auto* show = std::get_if<screen::CardShow>(&request);
  if (!show || !show->choice.callback) return;
  CardChoice choice = show->choice;
  choice.callback = [this, cb = show->choice.callback](const CardChoice::CardList& picked) {
    // Cleared before the callback runs, so a new choice opened by it stays pending.
    pending.reset();
    cb(picked);
  };
  pending = std::move(choice);
}

void ScreenRecorder::Hide(int index) {
  if (!Has(shownBits, index)) return;
  shown.erase(std::remove(shown.begin(), shown.end(), static_cast<std::uint8_t>(index)), shown.end());
  shownBits &= ~(std::uint32_t{1} << index);
  namesStale = true;
}

void ScreenRecorder::HideView(const std::string& view) { Hide(ViewIndex(view)); }

void ScreenRecorder::DisposeView(const std::string& view) { Dispose(ViewIndex(view)); }

void ScreenRecorder::DisposeViews(std::uint32_t requestBits) {
  requestBits &= builtBits | shownBits;  // a battle's clearing names many views never built
  for (size_t i = 0; i < std::variant_size_v<ScreenRequest>; ++i)
    if (requestBits >> i & 1) Dispose(static_cast<int>(i));
}

void ScreenRecorder::Dispose(int index) {
  Hide(index);
  if (!Has(builtBits, index)) return;
  views[static_cast<size_t>(index)].reset();
  builtBits &= ~(std::uint32_t{1} << index);
}

bool ScreenRecorder::HasView(std::string_view view) const { return Has(builtBits, ViewIndex(view)); }

bool ScreenRecorder::IsShown(std::string_view view) const { return Has(shownBits, ViewIndex(view)); }

const std::vector<std::string>& ScreenRecorder::ShownViews() const {
  if (!namesStale) return shownNames;
  shownNames.clear();
  for (std::uint8_t index : shown) shownNames.emplace_back(ViewName(index));
  namesStale = false;
  return shownNames;
}

std::deque<ScreenRequest> ScreenRecorder::TakeRequests() {
  auto out = std::move(requests);
  // A moved-from deque has no guaranteed content, so it is emptied explicitly.
  requests.clear();
  return out;
}

bool ScreenRecorder::CompleteChoice(const std::vector<int>& indices, std::vector<int>* pickedIds) {
  if (!pending) return false;
  CardChoice::CardList picked;
  for (int i : indices) {
    if (i < 0 || i >= static_cast<int>(pending->cards.size())) return false;
    const auto& card = pending->cards[static_cast<size_t>(i)];
    if (std::find(picked.begin(), picked.end(), card) == picked.end()) picked.push_back(card);
  }
  // Checked after repeats are dropped: indices 0 and 0 pass when num is 1. Picking fewer is
  // accepted.
  if (static_cast<int>(picked.size()) > pending->num) return false;
  if (pickedIds)
    for (const auto& card : picked) pickedIds->push_back(card->CardId);
  auto cb = pending->callback;  // the call clears pending
  cb(picked);
  return true;
}

}  // namespace pelto
